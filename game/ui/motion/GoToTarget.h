#pragma once

#include "engine/content/Actions.h"
#include "engine/core/Component.h"
#include "game/Game.h"

namespace game::inline ui {

BOOST_DEFINE_ENUM_CLASS(GoToType, SMOOTH_DAMP, LERP)

/// Moves its object to another, and runs an action once on arriving.
class GoToTarget final : public Component {
public:
    void Describe(Fields& fields) override;
    void LateTick() override;

    /// Leaves the component disabled; the delay runs from when it is enabled.
    void Init(Object* newTarget, float newDelay);
    void SetTarget(Object* newTarget) { target = newTarget; }
    void Clear() { Init(nullptr, delay); }

private:
    GoToType goToType = GoToType::SMOOTH_DAMP;
    Handle<Object> target;
    /// For `LERP`, the share of the way that each frame covers.
    float smoothTime = 0.3f;
    /// A squared distance.
    float distanceThreshold = 0.01f;
    bool snapToPosOnComplete = true;
    Actions action;

    bool completed = false;
    float delay = 0;
    Vec3 velocity{0};
};

}  // namespace game::inline ui
