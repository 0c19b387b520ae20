/*
 * Seats one player, reports its coming and going through OnHasAnimal, and acts out what the table
 * asks for. A point runs PlayRally first and then a win or lose reaction. The celebration is a
 * coroutine of its own, which the next rally or StandUp cuts short. StandUp is the common end of a
 * stay, reached from both BeginRemove and EndRemove.
 */
#include "game/room/arcade/machines/AirHockeySeat.h"

#include "engine/core/Random.h"
#include "game/creatures/adults/BaseAnimalBehaviour.h"
#include "game/creatures/animation/adult/UnicornAnimations.h"

namespace game::inline room {

namespace {

constexpr float ANIMAL_SFX_VOLUME = 0.7f;
constexpr float PAUSE_AFTER_MATCH = 1;

struct Celebration {
    VivletAnimation clip;
    int times;
};

constexpr Celebration POINT_CELEBRATION{VivletAnimation::Dab, 1};
constexpr std::array<Celebration, 5> MATCH_CELEBRATIONS{{{VivletAnimation::DanceJump02, 1},
                                                         {VivletAnimation::DanceJump03, 1},
                                                         {VivletAnimation::DanceMove04, 2},
                                                         {VivletAnimation::DanceStatic02, 2},
                                                         {VivletAnimation::DanceJump02, 1}}};

}  // namespace

void AirHockeySeat::Describe(Fields& fields) {
    ArcadeToy::Describe(fields);
    fields.Required("direction", direction);
    fields.Required("follower", follower);
    fields.Required("smallFollower", smallFollower);
    fields.Required("tallFollower", tallFollower);
}

void AirHockeySeat::BeginEquip(Object& occupant) {
    ArcadeToy::BeginEquip(occupant);
    const bool isTall = AnimalData::GetUnicornCategoryFromUnicornType(animal->Kind()) == UnicornCategory::Tall;
    follower->SetBone(isTall ? tallFollower : smallFollower);
    DisableAnimalCollider();

    // A player facing left has its back towards larger x: with the seat at x = 4, beginPos.x is 5,
    // or 3 for one facing right.
    const float backwards = direction == Direction::Left ? 1 : -1;
    beginPos = {Owner().Position().x + backwards, toySnapPosition->Position().y, Owner().Parent()->Position().z};
}

void AirHockeySeat::EndEquip() {
    ArcadeToy::EndEquip();
    ResetAnimalTracks();
    PlayIdle();
    // Both are set before the event, since the table may answer it by starting a match, which
    // needs HasAnimal to be true and switches the timer off again.
    equipTimerEnabled = hasAnimal = true;
    OnHasAnimal.Raise(true);
}

void AirHockeySeat::EquippedUpdate() {
    if (equipTimerEnabled) return ArcadeToy::EquippedUpdate();
    HoldOnSeat();
}

void AirHockeySeat::BeginRemove() {
    StandUp();
    ArcadeToy::BeginRemove();
}

void AirHockeySeat::EndRemove() {
    StandUp();
    ArcadeToy::EndRemove();
}

void AirHockeySeat::StandUp() {
    // A stay ends once, even when both removal steps call this. The flag is down before the event,
    // so the table already sees the seat as empty.
    if (!std::exchange(hasAnimal, false)) return;
    reactionSound.Stop();
    celebration.Stop();
    OnHasAnimal.Raise(false);
}

void AirHockeySeat::PlayIdle() {
    animal->PlayAnimation(Animations::AirHockeyReadyToPlay, Playback::Loop, direction, {.isInToy = true});
}

void AirHockeySeat::PlayRally(bool wins) {
    using enum Animations;
    // The clips are named after the side of the table.
    const bool isOnRight = direction == Direction::Left;
    const Animations win = isOnRight ? AirHockeyWinRight : AirHockeyWinLeft;
    const Animations lose = isOnRight ? AirHockeyLoseRight : AirHockeyLoseLeft;
    celebration.Stop();
    // The sad face loops until its track is reset, so a loser would otherwise carry it into the
    // next rally.
    animal->animController->ResetTrack(AnimationTrack::Face);
    animal->PlayAnimation(wins ? win : lose, Playback::Once, direction);
}

float AirHockeySeat::PlayWinReaction(bool final) {
    const auto [clip, times] = final ? Random::Pick(MATCH_CELEBRATIONS) : POINT_CELEBRATION;
    React(final ? Sounds::AnimalHappy : Sounds::AnimalDab);
    celebration = Start(Celebrate(clip, times));
    // The pause comes on top of the dances: a 1.5 s clip danced twice gives 1.5 * 2 + 1 = 4 s, of
    // which the last is spent in the idle clip.
    return animal->animController->GetAnimationDuration(clip) * times + (final ? PAUSE_AFTER_MATCH : 0);
}

Task AirHockeySeat::Celebrate(VivletAnimation clip, int times) {
    for (int i = 0; i < times; ++i) {
        animal->animController->PlayAnimation(clip, Playback::Once, AnimationTrack::Body);
        co_await Seconds(animal->animController->GetAnimationDuration(clip));
    }
    PlayIdle();
}

void AirHockeySeat::PlayLoseReaction() {
    React(Sounds::AnimalSad);
    animal->animController->PlayAnimation(VivletAnimation::FaceSad, Playback::Loop, AnimationTrack::Face);
}

void AirHockeySeat::React(Sounds voice) {
    reactionSound.Hold(PlaySound(voice, ANIMAL_SFX_VOLUME));
}

}  // namespace game::inline room
