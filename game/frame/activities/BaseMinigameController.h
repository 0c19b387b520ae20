#pragma once

#include <string>
#include "game/creatures/AnimalData.h"
#include "game/frame/activities/BaseActivityController.h"
#include "game/ui/popups/RewardData.h"

namespace game::inline frame {

BOOST_DEFINE_ENUM_CLASS(MinigameType, Jumper, Coloring, Basketball, Dancing, Portal)

/// An activity of levels that are won or lost. A lost level may be continued after an ad.
class BaseMinigameController : public BaseActivityController {
public:
    /// Empty unless the current activity is a minigame.
    static Handle<BaseMinigameController> MinigameInstance();

    void Describe(Fields& fields) override;
    void OnStarted() override;

    void EndGame(bool win, int currentLevel);
    /// Offers to continue.
    void ShowWatchAdPopUp();
    /// The player's two answers to that offer.
    void UserHideWatchAdPopUp();
    void ShowAd();
    virtual void ShowGameLostPopUp();

    /// Goes on with a level that was lost.
    virtual void PartialRestart();
    virtual void Restart();
    /// Whether the lose popup offers another try.
    virtual bool AllowsRestart() const { return true; }

    MinigameType minigameType = MinigameType::Jumper;

protected:
    void LoadScene(Scenes target, bool reload) override;

    virtual std::string GetLevelText() const { return {}; }
    virtual int GetLevel() const = 0;
    virtual void BeginGame() {}
    virtual void DisableControls() {}
    virtual void LooseEndGame();
    virtual void WinEndGame(int level);
    virtual RewardData GenerateRewardData() { return {.skinName = playerVivlet}; }
    virtual void ShowGameWinPopUp();
    virtual bool ShouldTrackContinueToPlayAnalytics() const { return true; }

    UnicornTypes playerVivlet{};
    bool levelSuccess = false;
    int coinsCollected = 0;
    /// How many ads were watched to continue this level.
    int adCount = 0;

private:
    void OnContinueAdFinished(bool success);
};

}  // namespace game::inline frame
