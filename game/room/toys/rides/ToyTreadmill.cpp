/*
 * Drives a belt from one number, the count of speed-ups so far, which picks the row of SPEEDS, the
 * belt's clip and the pitch of the tap sound. A tap goes through OnTouch to SpeedUp, and once the
 * rows are used up SpeedUp hands over to ThrowOff. A rider left alone leaves through
 * EquippedUpdate and BeginRemove, which a running belt holds back until OnClipCompleted allows it.
 * Both ways out pass through StopToyAnimation, which puts the count back to zero for the next
 * rider.
 */
#include "game/room/toys/rides/ToyTreadmill.h"

#include <optional>

#include "engine/core/Time.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/creatures/adults/BaseAnimalBehaviour.h"
#include "game/creatures/animation/adult/UnicornAnimations.h"

namespace game::inline room {

namespace {

struct Speed {
    float clipSpeed;
    /// What the creature starts to play at this speed.
    std::optional<Animations> reaction;
};

// The number of rows sets how many speed-ups a ride has, and each index also asks the puppet for
// an active clip, so a row added here needs a clip to match. The last two rows leave the creature
// as the fourth set it, while the belt's own clip moves on.
constexpr Speed SPEEDS[] = {{1, {}},
                            {1.25f, Animations::TongueOut},
                            {1.5f, Animations::TreadmillRun},
                            {1.75f, Animations::TongueEyes},
                            {1.75f, {}},
                            {1.75f, {}}};
constexpr int TOP_SPEED = std::ssize(SPEEDS);
constexpr float PITCH_PER_TAP = 0.1f;
constexpr float SMOKE_RISE = 0.35f;
constexpr float SMOKE_DEPTH = 1;
constexpr float SMOKE_LINGERS = 1;
constexpr Vec3 THROW{-9, 6.6f, -2.4f};
/// Until the taps speed the belt up, the creature runs its clip a little slow, as if finding its feet.
constexpr float FIRST_STRIDE_SPEED = 0.75f;
constexpr float FLIGHT_TIME = 0.6f;

}  // namespace

void ToyTreadmill::Describe(Fields& fields) {
    PuppetToy::Describe(fields);
    fields.Optional("smoke", smoke);
}

void ToyTreadmill::BeginEquip(Object& occupant) {
    ToyBase::BeginEquip(occupant);
    DisableAnimalCollider();
    if (equipType == EquipType::Force) preLoop.Hold(PlaySound(Sounds::TreadmillPreLoop));
}

void ToyTreadmill::EndEquip() {
    ToyBase::EndEquip();
    canRemove = false;
    if (equipType != EquipType::Force) return;
    // With Force the ride starts here and uses up the first row, so the sixth tap throws the
    // creature; without it the first tap starts the belt and the seventh throws.
    BeginToyAnimation();
    SpeedUp();
}

void ToyTreadmill::BeginToyAnimation() {
    isRunning = true;
    preLoop.Stop();
    StartLoop(Sounds::TreadmillRun);
    animal->PlayAnimation(Animations::TreadmillRun, Playback::Loop, Direction::Right).SetTimeScale(FIRST_STRIDE_SPEED);
}

void ToyTreadmill::StopToyAnimation() {
    PuppetToy::StopToyAnimation();
    isRunning = false;
    clickCounter = 0;
    StopLoop();
    if (!smokeObj) return;
    if (auto* const particles = smokeObj->GetComponentInChildren<ParticleSystem>()) particles->Stop();
    std::exchange(smokeObj, nullptr)->Destroy(SMOKE_LINGERS);
}

void ToyTreadmill::OnTouch(const SharedTouch& touch) {
    ToyBase::OnTouch(touch);
    if (!IsEquipped()) return;
    if (!isRunning) BeginToyAnimation();

    // Taken before SpeedUp raises the count: with three speed-ups behind it, a tap sounds at 1.3.
    const float pitch = 1 + PITCH_PER_TAP * static_cast<float>(clickCounter);
    SoundController::PlaySoundCustomPitch(Sounds::TreadmillTurnOn, pitch, true, Owner().Position().x);
    if (loop) loop->pitch = pitch;
    SpeedUp();
}

void ToyTreadmill::SpeedUp() {
    // Each speed-up starts the stay over and takes back a leave already granted.
    equipedTimer = 0;
    canRemove = false;
    if (clickCounter == TOP_SPEED) return ThrowOff();

    const Speed& speed = SPEEDS[clickCounter];
    animList->PlayAnimation(animList->GetAnimation(ToyAnimation::Active, clickCounter), Playback::Loop);
    if (speed.reaction) animal->PlayAnimation(*speed.reaction, Playback::Loop);
    animal->SetBodyTimeScale(speed.clipSpeed);
    // The smoke comes as the last row starts, when the count reaches six.
    if (++clickCounter < TOP_SPEED || !smoke) return;

    smokeObj = Instantiate(smoke, &Owner());
    smokeObj->Translate({0, SMOKE_RISE, 0});
    smokeObj->SetZ(SMOKE_DEPTH);
}

void ToyTreadmill::EquippedUpdate() {
    HoldOnSeat();
    equipedTimer += Time::Delta();
    if (equipedTimer < timeInToy) return;
    // A standing belt grants the leave here; a running one waits for OnClipCompleted, and the next
    // update acts on it.
    if (!isRunning) canRemove = true;
    BeginRemove();
}

void ToyTreadmill::OnClipCompleted() {
    if (equipedTimer >= timeInToy) canRemove = true;
}

void ToyTreadmill::BeginRemove() {
    if (!animal || !canRemove) return;
    animal->SetBodyTimeScale(1);
    ToyBase::BeginRemove();
    StopToyAnimation();
}

void ToyTreadmill::ThrowOff() {
    // A handle of its own, since the steps and the delayed call below need the creature after the
    // seat is given up.
    const Handle<BaseAnimalBehaviour> thrown = animal;
    Vacate();
    StopToyAnimation();
    PlaySound(Sounds::TreadmillBreakdown);

    // It still counts as being in a toy, so that nothing takes it in flight, but the next rider may already get on.
    thrown->activeToy = nullptr;
    thrown->EnableRagdoll();
    thrown->rigidBody->AddForce(THROW, ForceMode::VelocityChange);
    if (toyCollider) thrown->sphereCollider->IgnoreCollision(*toyCollider);
    thrown->SetBodyTimeScale(1);
    thrown->PlayAnimation(Animations::EyesClose, Playback::Once);
    thrown->PlayAnimation(Animations::InTheAir, Playback::Loop);

    After(FLIGHT_TIME, [thrown] {
        // By now the creature may be gone, out of its toy state or in another toy, and then it is
        // left alone.
        if (!thrown || !thrown->IsInToy() || thrown->activeToy) return;
        thrown->animController->ResetTrack(AnimationTrack::Face);
        thrown->Owner().SetAngles(Vec3(0));
        thrown->SetState(AnimalState::Dizzy);
    });
}

}  // namespace game::inline room
