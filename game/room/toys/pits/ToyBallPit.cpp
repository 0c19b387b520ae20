/*
 * Builds two toys on the shared wading. In the first, the creature wades beside its snap position
 * while a turbulence area churns the balls. In the second, it rides a moving seat down a slide,
 * splashes into the pool and wades there. Both make their balls at the start and hand the frames
 * of the stay to Wade().
 */
#include "game/room/toys/pits/ToyBallPit.h"

#include "engine/core/Time.h"
#include "game/creatures/adults/BaseAnimalBehaviour.h"

namespace game::inline room {

namespace {

constexpr Vec3 PIT_FIRST_BALL{-1, 2, 0};
constexpr Vec2 PIT_WALK{0.5f, 2.5f};
constexpr Vec3 POOL_FIRST_BALL{-1, 0, 0};
constexpr Vec2 POOL_WALK{-1, 1};
constexpr float SLIDE_VOLUME = 0.7f;

}  // namespace

void ToyBallPit::Describe(Fields& fields) {
    BallPool::Describe(fields);
    fields.Required("tubulence", tubulence);
    fields.Optional("ballCover", ballCover);
    fields.Optional("coverTime", coverTime);
    fields.Optional("animalPosOffsetToDisableBallShadows", animalPosOffsetToDisableBallShadows);
    fields.Required("jumpTargetPos", jumpTargetPos);
}

void ToyBallPit::OnStarted() {
    SpawnBalls(Owner(), poolCenter->Position() + PIT_FIRST_BALL, *poolCenter);
    // A ball that leaves the turbulence trigger is put back above the middle of the pit at once.
    for (const auto& ball : balls) ball->area = tubulence->Owner();
    if (ballCover) After(coverTime, [this] { ballCover->SetActive(false); });
}

void ToyBallPit::BeginEquip(Object& occupant) {
    BallPool::BeginEquip(occupant);
    // The balls churn from the moment the creature sets out for the toy until EndRemove().
    tubulence->isActive = true;
}

void ToyBallPit::EndEquip() {
    DisableAnimalCollider();
    ToyBase::EndEquip();
    PlaySound(Sounds::BallPitDomeOn);
    StartLoop(Sounds::BallPitDomeRun);
}

void ToyBallPit::EquippedUpdate() {
    for (const auto& ball : balls) {
        const float gap = std::abs(ball->Owner().Position().x - animal->Position().x);
        // Only the sideways distance counts. It is checked in each frame, so shadows vanish around
        // the creature and come back as it wades on.
        if (ball->shadow) ball->shadow->SetActive(gap >= animalPosOffsetToDisableBallShadows);
    }
    Wade(toySnapPosition->Position(), PIT_WALK);
}

void ToyBallPit::BeginRemove() {
    beginPos = jumpTargetPos->Position();
    ToyBase::BeginRemove();
}

void ToyBallPit::EndRemove() {
    // With no occupant there is nothing to end, and the closing sound must not play.
    if (!equippedObject) return;
    ToyBase::EndRemove();
    tubulence->isActive = false;
    PlaySound(Sounds::BallPitDomeOff);
}

void ToyBallPitSlide::Describe(Fields& fields) {
    BallPool::Describe(fields);
    fields.Required("poolSnapPos", poolSnapPos);
    fields.Required("ballSpawnPos", ballSpawnPos);
    fields.Optional("slideFor", slideFor);
}

void ToyBallPitSlide::OnStarted() {
    SpawnBalls(*ballSpawnPos, ballSpawnPos->Position() + POOL_FIRST_BALL, *poolSnapPos);
    // These balls have no area to leave, so they go by distance and time.
    for (const auto& ball : balls) ball->returnAutomatically = true;
}

void ToyBallPitSlide::BeginEquip(Object& occupant) {
    // This brings the seat back to the top.
    animator->Stop();
    // Sends EquippedUpdate() back to its sliding part for the new occupant.
    slideTimer = 0;
    BallPool::BeginEquip(occupant);
}

void ToyBallPitSlide::EndEquip() {
    ToyBase::EndEquip();
    animal->PlayAnimation(Animations::Slide, Playback::Loop, Direction::Right);
    // The clip moves the seat, and EquippedUpdate() holds the creature on it meanwhile.
    animator->Play("BallPitSlide");
    PlaySound(Sounds::SlideDown, SLIDE_VOLUME);
}

void ToyBallPitSlide::EquippedUpdate() {
    if (slideTimer >= slideFor) return Wade(poolSnapPos->Position(), POOL_WALK);
    HoldOnSeat();
    slideTimer += Time::Delta();
    // True in just one frame, as the next one goes to Wade(). The splash has full force because no
    // hop has happened yet. With a slideFor of 0 there is neither slide nor splash.
    if (slideTimer >= slideFor) KickBalls();
}

}  // namespace game::inline room
