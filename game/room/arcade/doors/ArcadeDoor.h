#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/input/PointerEvent.h"
#include "game/creatures/animation/base/RigAnimationBase.h"
#include "game/frame/rooms/RoomEntrance.h"

namespace game::inline room {

BOOST_DEFINE_ENUM_CLASS(EntranceAnimations, MainDoorClose01, MainDoorOpen01, MainFloorOpen01, ArcadeRoomEnter00,
                        ArcadeRoomExit00, ArcadeRoomIdle00, MainExit00, MainIdle00, Lock, Unlock, ArcadeRoomHover,
                        ArcadeRoomEnterFirstTime, MainEnter00)

class ArcadeRoomEntranceAnimations final : public RigAnimationBase<EntranceAnimations> {};

/// Either end of the lift between the main room and the arcade. It answers a finger or a dragged creature, and one that
/// is dropped on it jumps in and rides to the other end.
class ArcadeDoor : public RoomEntrance, public IPointerDownHandler, public IPointerUpHandler {
public:
    void Describe(Fields& fields) override;
    void Tick() override;
    void OnPointerDown(const PointerEvent&) override { isPointerDown = true; }
    void OnPointerUp(const PointerEvent&) override { isPointerDown = false; }

    void BeginTransition(BaseAnimalBehaviour& passing) override;

protected:
    /// The passenger has landed in the doorway, and hangs on `vivletBone`.
    virtual Task Depart(Handle<BaseAnimalBehaviour> passenger) = 0;
    virtual void OnHoverChanged(bool hovered) = 0;

    /// Open, and with nobody leaving through it.
    bool IsFree() const { return IsUnlocked() && !Animal(); }
    Handle<AudioSource> PlaySound(const Asset<AudioClip>& clip) const;
    /// While masked, a creature is seen only through the doorway.
    static void SetMasked(const BaseAnimalBehaviour& passenger, bool masked);

    Handle<ArcadeRoomEntranceAnimations> animations;
    /// Carries whoever passes.
    Handle<Object> vivletBone;
    Asset<AudioClip> enterSfx, exitSfx;
    /// While a show has the door it ignores hovering, and a creature that was dropped on it waits.
    bool isBusy = false;

private:
    void OnJumpedIn();

    bool isHovering = false;
    bool isPointerDown = false;
};

}  // namespace game::inline room
