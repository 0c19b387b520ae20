/*
 * Runs a talk between two creatures, from setting it up until both are let go. The constructor
 * puts the left one in `sides[0]`, picks the kind of dialog and starts both animations; `Tick`
 * then has to be called each frame to run the timers down. A short dialog times each side by
 * itself, while a long one passes `speaker` back and forth until `turnsLeft` runs out.
 */
#include "game/creatures/meetings/AnimalDialog.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/creatures/MindBubble.h"
#include "game/creatures/adults/BaseAnimalBehaviour.h"
#include "game/creatures/animation/adult/UnicornAnimations.h"

namespace game::inline creatures {

namespace {

constexpr float MIN_COMMUNICATE_ANGLE = 30;
constexpr float MAX_COMMUNICATE_ANGLE = 150;
constexpr Vec2 SPEAKING_TIME{2.5f, 5};
constexpr int LEAST_TURNS = 2;
constexpr int MOST_TURNS = 4;

/// Two that are level to within this are moved apart, to settle which is drawn in front.
constexpr float SAME_DEPTH = 0.01f;
constexpr float DEPTH_NUDGE = 0.03f;

}  // namespace

// At 20 degrees the second stands to the right of the first, at 160 to the left; at 90 one is
// behind the other. Exactly 30 or 150 does not count.
bool AnimalDialog::AreSideBySide(float angle) {
    return angle < MIN_COMMUNICATE_ANGLE || angle > MAX_COMMUNICATE_ANGLE;
}

AnimalDialog::AnimalDialog(BaseAnimalBehaviour& first, BaseAnimalBehaviour& second, float angle)
    : dialogType(Random::Chance(0.5f) ? DialogType::Short : DialogType::Long),
      turnsLeft(Random::Range(LEAST_TURNS, MOST_TURNS + 1)) {
    // Relies on `AreSideBySide` having held: any angle of 30 or more is taken to mean that the
    // second is on the left.
    const bool firstIsLeft = angle < MIN_COMMUNICATE_ANGLE;
    sides[0] = {firstIsLeft ? first : second, Direction::Right};
    sides[1] = {firstIsLeft ? second : first, Direction::Left};

    const float deeperBy = first.Position().z - second.Position().z;
    if (std::abs(deeperBy) <= SAME_DEPTH) {
        // The sign keeps the order they already have: a first that is ahead by 0.005 in z gains
        // 0.03 and the second loses 0.03, which leaves 0.065 between them.
        const Vec3 nudge{0, 0, Sign(deeperBy) * DEPTH_NUDGE};
        first.Owner().Translate(nudge);
        second.Owner().Translate(-nudge);
    }

    for (const Side& side : sides) {
        side.animal->animController->ResetTrack(AnimationTrack::Body);
        side.animal->InteractWithOtherAnimal();
    }
    InitNewDialogAction(sides[0]);
    // Waiting uses up a turn, so `turnsLeft` counts speeches: drawn as 2, it is 1 while the left
    // one speaks and 0 while the right one answers, and then the dialog ends.
    dialogType == DialogType::Long ? WaitForResponse(sides[1]) : InitNewDialogAction(sides[1]);
}

void AnimalDialog::InitNewDialogAction(Side& side) {
    BaseAnimalBehaviour& animal = *side.animal;
    // Drawn before anything is shown, as the bubble is given the same time.
    side.timer = Random::Range(SPEAKING_TIME);

    const bool showsEmoji = dialogType == DialogType::Long || Random::Chance(0.5f);
    if (showsEmoji) {
        animal.mindBubble->ShowRandomEmoji(side.timer);
        animal.PlaySound(Sounds::AnimalConversation, 1, true, true);
    }
    if (dialogType == DialogType::Long) {
        animal.PlayAnimation(Animations::Talk, Playback::Loop);
        animal.PlayAnimation(Animations::IdleDirectional, Playback::Loop, side.facing);
        return;
    }
    animal.PlayAnimation(Animations::DirectionAnim, Playback::Loop, side.facing);
    if (!showsEmoji) animal.QueueAnimation(Animations::Idle, Playback::Loop);
    animal.PlayAnimation(Animations::ComunicationEmotions, LoopIf(!showsEmoji));
    animal.QueueAnimation(Animations::Neutral, Playback::Loop);
}

void AnimalDialog::WaitForResponse(Side& side) {
    side.animal->PlayAnimation(Animations::DirectionResponse, Playback::Loop, side.facing);
    side.animal->PlayAnimation(Animations::ComunicationEmotions, Playback::Loop);
    --turnsLeft;
}

void AnimalDialog::Tick() {
    if (dialogType == DialogType::Long) return TickLong();
    for (Side& side : sides) {
        side.timer -= Time::Delta();
        // A side that has left holds no animal, so leaving again on later ticks changes nothing.
        if (side.timer <= 0 || !side.IsTalking()) side.Leave();
    }
}

void AnimalDialog::TickLong() {
    // One creature called away ends a long dialog for both, since the other would have nobody to
    // answer.
    if (!sides[0].IsTalking() || !sides[1].IsTalking()) return Dismiss();

    sides[speaker].timer -= Time::Delta();
    if (sides[speaker].timer > 0) return;
    if (turnsLeft == 0) return Dismiss();

    // `exchange` gives back the old speaker, who now listens.
    const int listener = std::exchange(speaker, 1 - speaker);
    InitNewDialogAction(sides[speaker]);
    WaitForResponse(sides[listener]);
}

void AnimalDialog::Dismiss() {
    for (Side& side : sides) side.Leave();
}

bool AnimalDialog::Side::IsTalking() const {
    return animal && animal->State() == AnimalState::Talking;
}

void AnimalDialog::Side::Leave() {
    // A creature that has since been put in another state keeps it.
    if (IsTalking()) animal->SetState(AnimalState::Walking);
    animal = nullptr;
}

}  // namespace game::inline creatures
