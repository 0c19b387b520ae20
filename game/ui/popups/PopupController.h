#pragma once

#include <optional>

#include "engine/ui/graphics/UIImage.h"
#include "engine/ui/graphics/UILabel.h"
#include "game/ui/popups/BuyData.h"
#include "game/ui/popups/Popups.h"
#include "game/ui/popups/RewardData.h"

namespace game::inline creatures {
class UISkeletonController;
}

namespace game::inline ui {

class SpeedUpTimer;

/// A screen popup, and the base of all others. It is authored inactive below the scene's `PopupsManager`, which shows
/// it. A subclass that overrides `Describe`, `OnActivated` or `Tick` calls this class's too.
class PopupController : public Component {
public:
    static constexpr float APPEAR_TIME = 0.5f;

    void Describe(Fields& fields) override;
    void OnActivated() override;
    void Tick() override;

    Popups PopupType() const { return popupType; }
    /// Fills whichever of the reward's labels and puppets this popup has.
    virtual void InitPopupData(const RewardData& data);

    /// The main button; what it does depends on the kind.
    virtual void ButtonPress();
    /// Pays for `buyData`, and closes either way.
    void Buy();

    /// The player's way out: with a sound, and the dim goes too.
    virtual void Close();
    /// Makes way for another popup.
    void ForceClose();

    /// Raised once it has closed, but not when `PopupsManager::TryShowPopup` switches it off.
    Event<> OnPopupClose;
    /// Set it before a Buy popup is shown.
    std::optional<BuyData> buyData;

protected:
    virtual void FinishAnimating() { finishedAnimating = true; }
    virtual void OnClose();

    Popups popupType = Popups::MatchingMachine;
    Handle<SpeedUpTimer> speedUp;
    Handle<UILabel> score, highscore, coinsCollected;
    Handle<UISkeletonController> skeleton, secondarySkeleton;
    int watchAdCoinReward = 50;
    int bonusCoinsReward = 10;
    bool clickAnywhere = false;
    bool animateIn = true;
    /// Leaves alone what is being dragged from the room's HUD.
    bool keepOtherPopups = false;
    bool finishedAnimating = false;

private:
    void RewardCoins();
    void ShowBuyData();
    void ReportPurchase(bool bought);

    Handle<UIImage> buyIcon;
    Handle<UILabel> buyPriceText;
};

}  // namespace game::inline ui
