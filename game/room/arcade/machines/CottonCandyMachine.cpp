/*
 * Plays the show in two halves, making and eating, each with its own sound and creature clip; the
 * machine's clip sets how long a half lasts.
 */
#include "game/room/arcade/machines/CottonCandyMachine.h"

#include "engine/core/Random.h"
#include "game/creatures/adults/BaseAnimalBehaviour.h"

namespace game::inline room {

namespace {

using enum CottonCandyMachineAnimation;

struct Flavour {
    CottonCandyMachineAnimation making, eating;
};

// Each pair keeps one flavour through both halves, since a single pick serves the whole show.
constexpr std::array<Flavour, 4> FLAVOURS{{{MakingBlueberry, EatingBlueberry},
                                           {MakingOrange, EatingOrange},
                                           {MakingPear, EatingPear},
                                           {MakingStrawberry, EatingStrawberry}}};

constexpr float EATING_VOLUME = 0.5f;

}  // namespace

void CottonCandyMachine::Describe(Fields& fields) {
    ArcadeMachine::Describe(fields);
    fields.Required("makingSfx", makingSfx);
    fields.Required("eatingSfx", eatingSfx);
}

Task CottonCandyMachine::Show() {
    const Flavour flavour = Random::Pick(FLAVOURS);
    sound.Hold(PlaySound(makingSfx));
    animal->PlayAnimation(Animations::CottonCandyMaking, Playback::Once, Direction::Right);
    co_await Play(flavour.making);
    // The seat may be empty after the wait. Ending here is enough, as ShowAndRelease goes on to
    // the removal, which does nothing without an occupant.
    if (!animal) co_return;

    sound.Hold(SoundController::PlaySound(eatingSfx, true, Owner().Position().x, EATING_VOLUME));
    animal->PlayAnimation(Animations::CottonCandyEating, Playback::Once, Direction::Right);
    co_await Play(flavour.eating);
}

}  // namespace game::inline room
