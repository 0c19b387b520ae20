/*
 * Places the markers of creature and prize on an upright bar. Both convert their share with
 * FreeHeight, the bar's height less that of the prize's marker, so equal shares put them level
 * before any offset.
 */
#include "game/minigames/jumper/ui/JumperProgressBar.h"

namespace game::inline minigames {

void JumperProgressBar::Describe(Fields& fields) {
    fields.Required("rectProgress", rectProgress);
    fields.Required("rectAnimal", rectAnimal);
    fields.Required("rectGift", rectGift);
    fields.Required("gift", gift);
    fields.Required("egg", egg);
    fields.Required("tune", tune);
    fields.Required("progressParticles", progressParticles);
    fields.Optional("stopParticlesDelay", stopParticlesDelay);
}

void JumperProgressBar::SetGiftType(JumperGiftType giftType) const {
    gift->SetActive(giftType == JumperGiftType::Gift);
    egg->SetActive(giftType == JumperGiftType::PortalEgg);
    tune->SetActive(giftType == JumperGiftType::Tune);
}

void JumperProgressBar::SetUpProgressUI(float giftHeight, float offset) const {
    // On a bar of 500 with a marker of 100, a share of 0.5 gives 200, plus the offset.
    rectGift->SetAnchoredPosition({0, giftHeight * FreeHeight() + offset});
}

// Moves the marker by at most `maxDelta` per call, so it has to be called repeatedly to reach its
// target. A share above 1 is held at the bar's full height.
void JumperProgressBar::UpdateAnimalPosUI(float animalHeight, float maxDelta) {
    const float target = std::min(rectProgress->Size().y, animalHeight * FreeHeight());
    rectAnimal->SetAnchoredPosition({0, MoveTowards(rectAnimal->AnchoredPosition().y, target, maxDelta)});

    progressParticles->Play();
    // Cancels the stop left pending by the previous call, which would otherwise end the sparkle
    // mid-move. The particles therefore stop `stopParticlesDelay` seconds after the last call.
    stopParticles.Stop();
    stopParticles = After(stopParticlesDelay, [this] { progressParticles->Stop(); });
}

}  // namespace game::inline minigames
