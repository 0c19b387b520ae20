#pragma once

#include "engine/render/effects/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/minigames/jumper/JumperPresetData.h"

namespace game::inline minigames {

/// An upright bar on which the creature's marker climbs towards the prize's. Heights are shares of the bar.
class JumperProgressBar final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetGiftType(JumperGiftType giftType) const;
    /// `offset` lifts the prize's marker further, in canvas units.
    void SetUpProgressUI(float giftHeight, float offset) const;
    void SetGiftboxVisibility(bool visible) const { rectGift->Owner().SetActive(visible); }
    /// The marker sparkles while it moves.
    void UpdateAnimalPosUI(float animalHeight, float maxDelta);

private:
    float FreeHeight() const { return rectProgress->Size().y - rectGift->Size().y; }

    Handle<RectTransform> rectProgress, rectAnimal, rectGift;
    Handle<Object> gift, egg, tune;
    Handle<ParticleSystem> progressParticles;
    float stopParticlesDelay = 0.3f;

    TaskHandle stopParticles;
};

}  // namespace game::inline minigames
