/*
 * Loads and checks the data of the power-ups and plays what is seen and heard when one is used. A
 * trampoline's effects end by themselves, whereas a guitar's run from PlayEffects until
 * StopEffects, which also disposes of the guitar. The flight itself is not driven here; Info and
 * AnimalJumpPos supply the figures for it.
 */
#include "game/minigames/jumper/field/JumperPowerUp.h"

#include "engine/core/Tween.h"
#include "game/frame/audio/SoundController.h"
#include "game/minigames/jumper/field/JumperFloatingItem.h"

namespace game::inline minigames {

namespace {

constexpr Vec3 PRESSED{1.25f, 0.45f, 1};
constexpr float REBOUND_TIME = 0.8f;
constexpr float FADE_OUT_TIME = 0.5f;

}  // namespace

void PowerUpInfo::Describe(Fields& fields) {
    // Optional because it matters to a trampoline's arc alone.
    fields.Optional("powerupJumpHeight", powerupJumpHeight);
    fields.Required("powerupSkipDistance", powerupSkipDistance);
    fields.Required("powerupSkipDuration", powerupSkipDuration);
}

void JumperPowerUp::Describe(Fields& fields) {
    fields.Required("animalJumpTarget", animalJumpTarget);
    fields.Required("powerupInfo", powerupInfo);
}

void JumperPowerUp::Validate() {
    // JumperField::PowerUpRows keeps power-ups this far from the prize, so a longer skip could
    // carry the creature past it.
    if (powerupInfo.powerupSkipDistance < 1 || powerupInfo.powerupSkipDistance > MAX_SKIP_DISTANCE)
        throw ContentError(fmt::format("powerupSkipDistance must be from 1 to {}", MAX_SKIP_DISTANCE));
}

void JumperPowerUpTrampoline::Describe(Fields& fields) {
    JumperPowerUp::Describe(fields);
    fields.Required("particles", particles);
}

void JumperPowerUpTrampoline::PlayEffects() {
    // Squashed at once, wide and flat, then sprung back to full size with an elastic overshoot.
    Owner().SetLocalScale(PRESSED);
    Tween::Scale(Owner(), 1.f, REBOUND_TIME).Ease(Ease::OutElastic);
    particles->Play();
    SoundController::PlaySound(Sounds::TrampolineHit);
}

void JumperPowerUpGuitar::Describe(Fields& fields) {
    JumperPowerUp::Describe(fields);
    fields.Required("floatingFX", floatingFX);
    fields.Required("trail", trail);
    fields.Required("particles", particles);
}

void JumperPowerUpGuitar::PlayEffects() {
    // Ends the hovering as well as hiding the sprites, so the tween no longer moves the picture.
    floatingFX->CancelFloating(/*hideSprites=*/true);
    trail->SetActive(true);
    particles->Play();
    SoundController::PlaySound(Sounds::JumperGuitar);
}

void JumperPowerUpGuitar::StopEffects() {
    particles->Stop();
    // The delay leaves the sparks already in the air time to fade, since destroying the owner at
    // once would cut them off.
    Owner().Destroy(FADE_OUT_TIME);
}

}  // namespace game::inline minigames
