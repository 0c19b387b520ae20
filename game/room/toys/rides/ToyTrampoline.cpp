/*
 * Moves the creature up and down by a phase that runs from 0 to 1 for each bounce, and calls
 * `StartBounce` again at 1. A tap only stores a flip in `orderedTurn`; the next `StartBounce`
 * takes it, so a bounce under way is never changed. `jumpCounter` decides when the creature
 * leaves, and flips set it back.
 */
#include "game/room/toys/rides/ToyTrampoline.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/creatures/adults/BaseAnimalBehaviour.h"
#include "game/creatures/animation/adult/UnicornAnimations.h"
#include "game/frame/utils/MathHelper.h"

namespace game::inline room {

namespace {

/// It leaves the creature upside down, so a second one follows.
constexpr float HALF_TURN = 180;
// Besides `HALF_TURN`, a flip must be a multiple of 360 to land upright, since only a turn of
// exactly `HALF_TURN` gets a second bounce to finish it.
constexpr float TRICKS[] = {360, 720, -360, HALF_TURN};
constexpr float CLIP_SPEED = 2;

}  // namespace

void ToyTrampoline::Describe(Fields& fields) {
    ToyBase::Describe(fields);
    fields.Optional("jumpCount", jumpCount);
    fields.Optional("trampolineJumpSpeed", trampolineJumpSpeed);
    fields.Optional("trampolineJumpHeight", trampolineJumpHeight);
    fields.Optional("bonusJumpHeight", bonusJumpHeight);
    fields.Optional("trampolineAnimation", trampolineAnimation);
}

void ToyTrampoline::EndEquip() {
    ToyBase::EndEquip();
    if (toyCollider) animal->sphereCollider->IgnoreCollision(*toyCollider);
    animal->SetBodyTimeScale(CLIP_SPEED);
    animal->animController->TrackEmotion().SetTimeScale(CLIP_SPEED);
    SetPivotRaised(true);
    // Clears a half turn left by the last occupant, which `StartBounce` would otherwise go on to
    // finish.
    turn = 0;
    StartBounce();
}

void ToyTrampoline::StartBounce() {
    PlaySound(Sounds::TrampolineHit);
    jumpAnimPhase = 0;
    // `startAngle` tells the two halves apart. The first runs from 0 to 180, the second from -180,
    // which is the same pose, to 0. After that this is false, and the bounces go on as usual.
    const bool isUpsideDown = turn == HALF_TURN && startAngle == 0;
    const float ordered = std::exchange(orderedTurn, {}).value_or(0);
    turn = isUpsideDown ? HALF_TURN : ordered;
    startAngle = isUpsideDown ? -HALF_TURN : 0;
    if (turn != 0) {
        animal->PlaySound(Sounds::AnimalYaaYY, 1, true, true);
        jumpCounter = 0;
    } else {
        animal->Owner().SetAngles(Vec3(0));
    }

    if (animator && !trampolineAnimation.empty()) animator->Play(trampolineAnimation);
    animal->PlayAnimation(Animations::Squat, Playback::Once);
    animal->QueueAnimation(Animations::InTheAir, Playback::Loop);
    // With a `jumpCount` of 5 and a counter at 0, five calls bring it to 5 and the sixth starts
    // the removal, leaving it at 1.
    if (jumpCounter >= jumpCount) {
        BeginRemove();
        jumpCounter = 0;
    }
    ++jumpCounter;
}

void ToyTrampoline::EquippedUpdate() {
    // At a speed of 1.5 a bounce takes two thirds of a second. The limit of 1 stops a long frame
    // from carrying the creature past the landing.
    jumpAnimPhase = std::min(jumpAnimPhase + Time::Delta() * trampolineJumpSpeed, 1.f);
    const float height = trampolineJumpHeight + (turn != 0 ? bonusJumpHeight : 0);
    const float lift = PivotHeight() + MathHelper::ParabolaHelper(jumpAnimPhase, height);
    animal->SetPosition(toySnapPosition->Position() + Vec3(0, lift, 0));
    if (turn != 0) {
        const Quat target = FromEuler({0, 0, startAngle + turn * jumpAnimPhase});
        // The blend starts at 0, so the creature eases into the flip from the rotation it has.
        animal->SetRotation(Slerp(animal->Rotation(), target, 2 * jumpAnimPhase));
    }
    if (jumpAnimPhase >= 1) StartBounce();
}

void ToyTrampoline::OnTouch(const SharedTouch& touch) {
    ToyBase::OnTouch(touch);
    // A later tap replaces a flip that is still waiting.
    orderedTurn = Random::Pick(TRICKS);
}

void ToyTrampoline::EndRemove() {
    if (!animal) return;
    // This has to come before the base's `EndRemove`, while `animal` is still known to be set.
    if (toyCollider) animal->sphereCollider->IgnoreCollision(*toyCollider, false);
    animal->animController->TrackEmotion().SetTimeScale(1);
    ToyBase::EndRemove();
}

}  // namespace game::inline room
