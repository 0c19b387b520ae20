#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "game/frame/colliders/ScaleByZ.h"
#include "game/frame/input/OrvaTouch.h"

namespace game::inline frame {

BOOST_DEFINE_ENUM_CLASS(HoverFeedbackTarget, Animal, Fairy, Both)

/// Makes a toy, bed, door or machine swell while something is dragged over the 2D collider beside it.
class HoverFeedback : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void Tick() override;

    /// Swells until this finger lifts. Once the finger is plainly no scroll of the room, a squash that springs back and
    /// the toy's sound come on top; a finger that rests is answered once.
    void HoverWhileTouched(SharedTouch touch);

    bool hovering = false;
    bool canHover = true;
    Handle<ScaleByZ> scaleByZ;
    float scaleStrength = 0.1f;

protected:
    /// `swell` is 0 at rest and 1 when hovered, give or take the spring's overshoot.
    virtual void UpdateScale(float swell);

    float Multiplier(float swell) const { return startZScale * (1 + scaleStrength * swell); }

    float startZScale = 1;

private:
    bool Welcomes(const Object& dragged) const;
    bool IsUnder(const Object& dragged) const;
    void Animate();
    void WatchTap();
    void AnswerTap();
    float Squash() const;

    HoverFeedbackTarget hoverTarget = HoverFeedbackTarget::Animal;
    /// The toy's own answer to a finger; the shared knock when none is named.
    std::vector<Asset<AudioClip>> tapSound;
    SharedTouch hoverTouch;
    /// The finger not yet told from a scroll.
    SharedTouch pendingTouch;
    Vec2 pendingFrom{0};
    float squashTime = -1;
    float animationTime = 0;
    float smoothScale = 0;
    float scaleVelocity = 0;
};

/// One of several drop places that swell the same object; it reports its scale instead of applying it.
class MultipleHoverFeedback final : public HoverFeedback {
public:
    void OnCreated() override {}
    void OnStarted() override;

    float ScaleMultiplier() const { return scaleMultiplier; }

    Event<const MultipleHoverFeedback&> OnUpdatedScale;

private:
    void UpdateScale(float swell) override;

    float scaleMultiplier = -1;
};

/// Swells with whichever of its drop places swells most.
class ScaleByZWithMultipleHoverFeedbacks final : public ScaleByZ {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnActivated() override;

private:
    std::vector<Handle<MultipleHoverFeedback>> hoverFeedbacks;
};

}  // namespace game::inline frame
