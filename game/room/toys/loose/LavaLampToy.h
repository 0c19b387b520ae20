#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/creatures/animation/base/RigAnimationBase.h"

namespace game::inline room {

BOOST_DEFINE_ENUM_CLASS(LavaLampToyAnim, Idle, Click)

class LavaLampToyAnimations final : public RigAnimationBase<LavaLampToyAnim> {};

/// Swells under a finger, and bubbles when it is tapped.
class LavaLampToy final : public Component,
                          public IPointerDownHandler,
                          public IPointerUpHandler,
                          public IPointerClickHandler {
public:
    void Describe(Fields& fields) override;
    void OnStarted() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    /// Round its face as drawn now, in the world.
    Rect FaceBounds() const;

private:
    Handle<LavaLampToyAnimations> animations;
    Handle<ParticleSystem> particles;

    Vec3 initScale{1};
};

}  // namespace game::inline room
