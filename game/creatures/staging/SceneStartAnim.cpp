/*
 * Runs an entrance as a chain in which each stage starts the next: the curve's end calls Walk, and
 * the end of the move calls the caller back. The clips for each stage come from the derived class.
 */
#include "game/creatures/staging/SceneStartAnim.h"

#include "engine/core/Tween.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/creatures/animation/props/CurveAnimation.h"

namespace game::inline creatures {

namespace {

constexpr float WALK_TIME = 1;

}  // namespace

void SceneStartAnimBase::Describe(Fields& fields) {
    fields.Required("target", target);
    fields.Required("startPosition", startPosition);
    fields.Optional("startScale", startScale);
    fields.Optional("targetScale", targetScale);
    fields.Required("jumpTarget", jumpTarget);
    fields.Required("walkTarget", walkTarget);
    fields.Required("curveAnimation", curveAnimation);
    fields.Required("groundedEffect", groundedEffect);
}

void SceneStartAnimBase::StartAnimations(AnimationCallback onCompleted) {
    // Place and size are reset first, so the entrance starts the same wherever the target was
    // left.
    target->SetPosition(startPosition);
    target->SetLocalScale(startScale);
    JumpAnimation();
    curveAnimation->PlayAnimation(target, jumpTarget, [this, onCompleted] { Walk(onCompleted); });
}

void SceneStartAnimBase::Walk(AnimationCallback onCompleted) {
    groundedEffect->Play();
    StartWalkAnimation();
    // Growing and moving share one duration, so full size is reached on arrival; only the move
    // reports the end.
    Tween::Scale(*target, targetScale, WALK_TIME);
    Tween::Move(*target, walkTarget->Position(), WALK_TIME).OnComplete([this, onCompleted] {
        // The callback may be empty. It runs before the idle clip starts.
        if (onCompleted) onCompleted();
        WalkAnimationOver();
    });
}

}  // namespace game::inline creatures
