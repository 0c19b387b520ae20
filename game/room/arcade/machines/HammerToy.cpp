/*
 * Decides the game at its start and plays the matching sound, clips and effects; isWinning carries
 * the result to StopToyAnimation.
 */
#include "game/room/arcade/machines/HammerToy.h"

#include "engine/core/Random.h"
#include "game/creatures/adults/BaseAnimalBehaviour.h"
#include "game/frame/progress/TempDataManager.h"

namespace game::inline room {

void HammerToy::Describe(Fields& fields) {
    ArcadeMachine::Describe(fields);
    fields.Required("particleFx", particleFx);
    fields.Required("winSfx", winSfx);
    fields.Required("loseSfx", loseSfx);
}

Task HammerToy::Show() {
    // The exchange stands first so that the first try both wins and uses up the flag; with the
    // operands swapped, a lucky draw would leave it set.
    isWinning = std::exchange(TempDataManager::Get().firstTimeUsingHammerToy, false) || Random::Value() > 0.5f;
    sound.Hold(PlaySound(isWinning ? winSfx : loseSfx));
    if (isWinning) particleFx->PlayEffects();
    if (animal) {
        animal->PlayAnimation(isWinning ? Animations::HammerToyWin : Animations::HammerToyLose, Playback::Once,
                              Direction::Left);
        if (isWinning) animal->QueueAnimation(Animations::Dance, Playback::Loop);
    }
    co_await Play(isWinning ? HammerToyAnimation::Win : HammerToyAnimation::Lose);
    // Cleared before the release stops the machine, so that only a win cut short has its effects
    // stopped.
    isWinning = false;
}

void HammerToy::StopToyAnimation() {
    ArcadeMachine::StopToyAnimation();
    if (std::exchange(isWinning, false)) particleFx->StopEffects();
}

}  // namespace game::inline room
