#pragma once

#include <optional>

#include "game/creatures/animation/base/RigAnimationBase.h"
#include "game/room/toys/loose/LooseToy.h"
#include "game/ui/timers/CoolDownTimer.h"

namespace game::inline creatures {
class BaseAnimalBehaviour;
}

namespace game::inline room {

BOOST_DEFINE_ENUM_CLASS(ToyBoxAnimation, Idle, OnAnimal)

class AnimationListToyBox final : public RigAnimationBase<ToyBoxAnimation> {};

/// Jumps on to the head of a creature that walks into it, and rides there upside down for a while. A tap on it then
/// makes the creature run. Its object is at its middle.
class ToyBox final : public LooseToy, public ICoolDownSource {
public:
    void Describe(Fields& fields) override;
    void OnTouch(const SharedTouch& finger) override;
    void Tick() override;
    void OnContactBegin(const Contact& contact) override;
    /// One that was dropped against it only starts to walk afterwards.
    void OnContactStay(const Contact& contact) override { OnContactBegin(contact); }
    std::string_view CoolDownKind() const override { return "ToyBox"; }

private:
    Task Ride();
    /// One frame of a jump; `phase` runs from 0 to 1.
    void Fly(Vec3 from, Vec3 to, float phase, float angle);
    Vec3 PlaceOnHead() const;

    Handle<AnimationListToyBox> animList;
    float jumpHeight = 0;
    /// Of its turning over.
    float smoothTime = 0;
    /// From the crown of the creature's head.
    Vec3 offset{0};

    /// The creature that it rides.
    Handle<BaseAnimalBehaviour> animal;
    TaskHandle ride;
    float smoothAngleVelocity = 0;
    std::optional<ToyBoxAnimation> currentlyPlaying;
};

}  // namespace game::inline room
