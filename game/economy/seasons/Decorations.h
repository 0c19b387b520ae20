#pragma once

#include <vector>

#include "engine/core/Tween.h"
#include "engine/input/PointerEvent.h"
#include "engine/render/Sprite.h"
#include "game/frame/scenery/BackgroundLoader.h"

namespace game::inline economy {

/// By day it glows while it is held. In the evening it is lit, and taps switch it off and on.
class Lantern final : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    void ShowLight(float time, float delay);
    void HideLight(float time);
    float LightFraction() const { return lightFraction; }

    /// Its body.
    Handle<Sprite> lantern;

private:
    void FadeTo(float target, float time, float delay = 0);
    void SetLightAlpha(float fraction);

    std::vector<Handle<Sprite>> lights;

    std::vector<float> fullAlphas;
    float lightFraction = 0;
    Tween fade;
    bool isShowingLight = false;
    /// It was switched off by a tap.
    bool clickedOnLight = false;
};

/// Its star twinkles while it is on.
class ChristmasTree final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("starLight", starLight); }
    void OnCreated() override { starLight->color.a = 0; }

    void TurnOn(float time, float delay);
    void TurnOff(float time);

private:
    Handle<Sprite> starLight;
};

/// The evening colour of one group of the room's backdrop.
class BackgroundColor {
public:
    void Describe(Fields& fields);

    /// Takes the group's sprites from the loader.
    void Init(const BackgroundLoader& loader);
    void SetColor(float fraction) const;

private:
    struct Tinted {
        Handle<Sprite> sprite;
        Color byDay;
    };

    BackgroundType bgType = BackgroundType::Main;
    Color color;
    std::vector<Tinted> renderers;
};

}  // namespace game::inline economy
