#pragma once

#include "engine/core/Enum.h"
#include "game/frame/Scenes.h"
#include "game/frame/Singleton.h"

namespace game::inline frame {

BOOST_DEFINE_ENUM_CLASS(ActivityCharacterType, Unicorn, FairyGirl)

/// The controller of a scene that is entered from a room and returns to it.
class BaseActivityController : public Singleton<BaseActivityController> {
public:
    void Describe(Fields& fields) override;
    void OnStarted() override;

    /// Returns, after an ad, to the room that was left. Like the next one, ignored once the scene is on its way out.
    virtual void GoToRoom();
    void ReloadScene();
    /// Answers the exit press with its sound and the room's music. A subclass goes on to fade and `GoToRoom`.
    virtual void ExitGame();
    /// Does nothing while rewarded ads are off.
    void OpenWatchAdGetCoinsPopUp();

protected:
    /// Unless it is a reload, the next scene learns that this one was the last.
    virtual void LoadScene(Scenes target, bool reload);

    Scenes scene = Scenes::Room;
    ActivityCharacterType characterType = ActivityCharacterType::Unicorn;
    /// Game time at the start.
    double startTime = 0;
    /// Whether rewarded ads were off at the start.
    bool noAds = true;

private:
    void LeaveFor(Scenes target, bool reload);
    Task Load(Scenes target, bool reload);

    bool isLeaving = false;
};

}  // namespace game::inline frame
