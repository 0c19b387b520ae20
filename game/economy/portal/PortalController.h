#pragma once

#include <functional>
#include <map>

#include "engine/render/Sprite.h"
#include "game/creatures/animation/base/RigAnimationBase.h"
#include "game/economy/PortalStates.h"
#include "game/frame/Singleton.h"
#include "game/frame/input/OrvaTouch.h"

namespace engine::inline render {
class Text;
}

namespace game::inline creatures {
class BaseAnimalBehaviour;
}

namespace game::inline frame {
class ScaleByZ;
}

namespace game::inline ui {
class Timer;
}

namespace game::inline economy {

class CollectableTunesController;
class PortalBox;

BOOST_DEFINE_ENUM_CLASS(PortalAnimation, Idle, DoorOpen, DoorOpening, DoorClosed, DoorClosing, LedOn, LedTurningOn,
                        LedOff, LedTurningOff, NoteJump)

class PortalAnimations final : public RigAnimationBase<PortalAnimation> {};

/// The main room's gate to the jumper's prize level. It comes out of the `PortalBox`, shows the next prize on its
/// monitor, takes a creature that is dropped on it, and after a run stays shut for a while by the wall clock. While it
/// is shut, a tap on the gate counts as one on its countdown.
class PortalController final : public Singleton<PortalController>, public ITouchable {
public:
    static constexpr int SKIP_PORTAL_COST = 10;
    /// The egg slot of the portal's prize.
    static constexpr int SPECIAL_EGG_POSITION = 29;

    static bool IsPortalAvailable();
    /// Lays the real egg in place of the locked one, which has been paid for.
    static void UnlockPortalEgg();

    void Describe(Fields& fields) override;
    void OnActivated() override;
    void Tick() override;
    void OnTouch(const SharedTouch&) override;

    /// Sets it up from the player's progress. The room may call it more than once.
    void InitPortal();
    /// For every creature that has just grown up.
    void TryUnlockPortal(BaseAnimalBehaviour& adult);
    /// Whether a creature that is dropped on this object would be taken.
    bool CheckCollision(const Object& target) const;
    /// Calls back once the creature has vanished into it.
    bool TryEnterPortal(BaseAnimalBehaviour& animal, const Object& target, std::function<void()> onEntered);
    /// The least and the greatest x that the room must reach.
    Vec2 GetMinMaxPosition() const;
    /// Where the locked egg stands, or else the portal.
    Vec3 EggPosition() const;

private:
    void ChooseSkipButton();
    void InitTunes();
    void Enable(bool firstTime);
    void BeginCooldown();
    Task TurnBoxIntoPortal();

    Task OpenGradually();
    void ShowClosed();
    Task CloseGradually();
    /// Ends when the clip does, on screen or off.
    Wait Play(PortalAnimation clip, int track);
    void ShowPrize();
    void JumpNote();

    void HideCountdown();
    void OfferSkip();

    Handle<CollectableTunesController> tunesController;
    Handle<PortalBox> portalBox;
    /// Carries the collider that creatures are dropped on.
    Handle<Object> portal;
    Handle<ScaleByZ> scaler;
    Handle<PortalAnimations> portalAnims;
    Handle<Object> targetPosition;
    Handle<Sprite> monitor;
    /// What the monitor shows while a run holds this prize.
    struct MonitorImage {
        Picture image;
        float scale = 1;
        void Describe(Fields& fields) {
            fields.Required("image", image);
            fields.Optional("scale", scale);
        }
    };
    std::map<PortalStates, MonitorImage> prizes;
    Handle<Timer> timer;
    Handle<Object> adButton, coinsButton;
    Handle<Text> txtSkipTimePriceLabel;

    /// Whichever of the two buttons is in use.
    Handle<Object> skipTimeVisual;
    TaskHandle doorSequence;
    bool isInitialized = false;
    bool isWaitingForPortal = false;
    /// Seconds to the next note; 0 until the first.
    float noteTimer = 0;
};

}  // namespace game::inline economy
