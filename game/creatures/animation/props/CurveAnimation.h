#pragma once

#include "engine/core/Curve.h"
#include "game/creatures/animation/AnimationTypes.h"

namespace game::inline creatures {

/// Carries an object from here to a target, which may move, lifted by a curve on the way.
class CurveAnimation final : public Component {
public:
    void Describe(Fields& fields) override;

    /// An empty handle keeps what content gave. Playing again starts over.
    void PlayAnimation(Handle<Object> object, Handle<Object> to, AnimationCallback onCompleted = {});

private:
    Task Move(AnimationCallback onCompleted);

    Handle<Object> objectToUse;
    Handle<Object> target;
    /// Height by the share of the way. It must end at 0.
    Curve curve = Curve::Constant(0);
    /// Shares of the way per second.
    float speed = 1;
    TaskHandle moving;
};

}  // namespace game::inline creatures
