#pragma once

#include "game/ui/popups/PopupController.h"

namespace game::inline ui {

class PopupMinigameWin : public PopupController {
public:
    void Describe(Fields& fields) override;
    virtual void ExitGame();
};

class PopupMinigameLose final : public PopupController {
public:
    void Describe(Fields& fields) override;
    /// Also hides the restart button if this run allows no second try.
    void InitPopupData(const RewardData& data) override;

    void ExitGame();
    void RestartGame();

private:
    Handle<Object> restartBtn;
};

/// After a loss: go on for an ad or for coins, or give up. The ad is offered only while rewarded ads are on.
class PopupWatchAdToContinue final : public PopupController {
public:
    static constexpr int COINS_AMOUNT_TO_CONTINUE = 10;

    void Describe(Fields& fields) override;
    void OnActivated() override;

    void InitLevelText(std::string_view text);
    void WatchAd();
    void TrySpendCoins();
    void PartialRestart();
    void UserHideWatchAdPopUp();

private:
    Handle<UILabel> levelText, priceText;
    Handle<Object> adButton;
};

}  // namespace game::inline ui
