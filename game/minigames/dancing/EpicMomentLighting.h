/*
 * Fades a group of sprites in or out together through their alpha, starting from zero when the
 * component is created.
 */
#pragma once

#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/Tween.h"
#include "engine/render/Sprite.h"
#include "game/Game.h"

namespace game::inline minigames {

/// The spotlights over a row of dancers. They start dark.
class EpicMomentLighting final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("charactersLighting", charactersLighting);
        fields.Optional("lightingTime", lightingTime);
    }

    void OnCreated() override {
        for (Sprite* light : charactersLighting) light->SetAlpha(0);
    }

    void CharacterLighting(bool on) {
        for (Sprite* light : charactersLighting) {
            // A quick switch on and off would otherwise leave two tweens driving the same alpha.
            // This cancels all tweens on the light's object, not just fades.
            Tween::CancelAll(light->Owner());
            Tween::Alpha(*light, on ? 1 : 0, lightingTime);
        }
    }

private:
    std::vector<Handle<Sprite>> charactersLighting;
    float lightingTime = 0.5f;
};

}  // namespace game::inline minigames
