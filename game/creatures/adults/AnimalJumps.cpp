// Jumps along an arc, into and out of toys, beds and doors.

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/creatures/adults/BaseAnimalBehaviour.h"
#include "game/frame/utils/MathHelper.h"

namespace game::inline creatures {

namespace {

constexpr float ARCS_PER_SECOND = 1.5f;
/// How far along the arc it starts to crouch for the landing.
constexpr float LANDING_CROUCH = 0.85f;

// Either ending counts, so a jump does not hang on a clip that was retired before it completed.
bool IsOver(const TrackEntry& clip) {
    return clip.IsComplete() || clip.IsRetired();
}

}  // namespace

void BaseAnimalBehaviour::JumpToTarget(Vec3 target, std::function<void()> onLanded, JumpState initial) {
    // This must come before SetupJump, which reads it: Neutral opens with a crouch, and any other
    // state skips the crouch and carries on from there.
    jumpState = initial;
    SetupJump(Position(), target);
    jumpToTarget = {target, std::move(onLanded)};
}

void BaseAnimalBehaviour::SetupJump(Vec3 begin, Vec3 target) {
    jumpSetup = true;
    // SetPosition moves it along the arc, so physics must not push it meanwhile. ClearJump hands
    // it back.
    SetKinematic(true);
    jumpTime = 0;
    jumpStartPos = begin;
    if (jumpState != JumpState::Neutral) return;

    ResetTracks({AnimationTrack::Body});
    jumpClip =
        PlayAnimation(Animations::Squat, Playback::Once, begin.x < target.x ? Direction::Right : Direction::Left);
    jumpState = JumpState::Start;
}

void BaseAnimalBehaviour::PerformJumpUpdate(Vec3 begin, Vec3 target, const std::function<void()>& onFinish) {
    // Callers repeat this call until onFinish runs. Each call takes at most one step, and
    // jumpSetup makes sure that the jump is set up just once.
    if (!jumpSetup) SetupJump(begin, target);

    // A puppet that is not drawn does not finish its clips.
    if (!IsVisible() || (jumpState == JumpState::End && IsOver(jumpClip))) {
        SetPosition(target);
        ClearJump();
        // Called after ClearJump, so the callback finds no jump in progress and may start a new
        // one.
        if (onFinish) onFinish();
    } else if (jumpState == JumpState::Start && IsOver(jumpClip)) {
        jumpState = JumpState::InAir;
        jumpClip = PlayAnimation(Animations::InTheAir, Playback::Loop);
    } else if (jumpState == JumpState::InAir && StepArc(target)) {
        jumpState = JumpState::End;
    }
}

bool BaseAnimalBehaviour::StepArc(Vec3 target) {
    if (jumpTime <= 0) PlaySound(Sounds::AnimalJump, 2);
    // Keeping the old progress makes the crouch start once, on the step that crosses the mark:
    // 0.84 to 0.865 starts it, 0.865 to 0.89 does not.
    const float before = std::exchange(jumpTime, jumpTime + Time::Delta() * ARCS_PER_SECOND);
    if (before < LANDING_CROUCH && jumpTime >= LANDING_CROUCH)
        jumpClip = PlayAnimation(Animations::Squat, Playback::Once);

    const bool hasLanded = jumpTime >= 1;
    // The last step can overshoot 1, so landing uses the exact target and not a point past the end
    // of the arc.
    SetPosition(hasLanded ? target : MathHelper::Parabola(jumpStartPos, target, jumpHeight, jumpTime));
    if (hasLanded) PlaySound(Sounds::AnimalDrop);
    return hasLanded;
}

// Leaves it where it is in the air: unlike a finished jump, this neither moves it to the target
// nor runs a callback.
void BaseAnimalBehaviour::CancelJump() {
    Log::Info("jump canceled: {}", EnumName(Kind()));
    ClearJump();
    jumpTime = 0;
}

void BaseAnimalBehaviour::ClearJump() {
    jumpSetup = false;
    SetKinematic(false);
    jumpClip = {};
    jumpState = JumpState::Neutral;
}

}  // namespace game::inline creatures
