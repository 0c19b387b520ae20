/*
 * Changes sprite colours to light the lantern, twinkle the tree's star and tint the backdrop.
 * Lantern and tree cancel their running tween before they start another, so that two never pull at
 * one alpha. The backdrop has no tween: SetColor computes it afresh from the day colours that Init
 * has stored, and does nothing before Init.
 */
#include "game/economy/seasons/Decorations.h"

namespace game::inline economy {
namespace {

constexpr float TAP_ON_TIME = 0.5f;
constexpr float TAP_OFF_TIME = 0.2f;

}  // namespace

void Lantern::Describe(Fields& fields) {
    fields.Required("lantern", lantern);
    fields.Required("lights", lights);
}

void Lantern::OnCreated() {
    // Each light's own alpha must be read before the lights are put out. One of 0.6 is later shown
    // at 0.3 when the fraction is 0.5.
    for (const Sprite* const light : lights) fullAlphas.push_back(light->color.a);
    SetLightAlpha(0);
}

// A tap on a lit lantern puts it out and is remembered, so that the next tap lights it again.
// Otherwise a press glows only from full darkness, and the release ends it.
void Lantern::OnPointerDown(const PointerEvent&) {
    if (isShowingLight) {
        clickedOnLight = true;
        HideLight(TAP_OFF_TIME);
    } else if (std::exchange(clickedOnLight, false)) {
        ShowLight(TAP_ON_TIME, 0);
    } else if (lightFraction == 0) {
        FadeTo(1, TAP_ON_TIME);
    }
}

void Lantern::OnPointerUp(const PointerEvent&) {
    if (!isShowingLight) HideLight(TAP_OFF_TIME);
}

void Lantern::ShowLight(float time, float delay) {
    isShowingLight = true;
    FadeTo(1, time, delay);
}

void Lantern::HideLight(float time) {
    isShowingLight = false;
    FadeTo(0, time);
}

void Lantern::FadeTo(float target, float time, float delay) {
    fade.Cancel();
    // Starts from the present fraction, so a fade that is cut short turns round without a jump.
    fade =
        Tween::Value(Owner(), lightFraction, target, time, [this](float value) { SetLightAlpha(value); }).Delay(delay);
}

void Lantern::SetLightAlpha(float fraction) {
    lightFraction = fraction;
    for (size_t i = 0; i < lights.size(); ++i) lights[i]->color.a = fullAlphas[i] * fraction;
}

void ChristmasTree::TurnOn(float time, float delay) {
    Tween::CancelAll(starLight->Owner());
    // Once fully lit, the star swings between 1 and 0.4 until the next CancelAll.
    Tween::Alpha(*starLight, 1, time).Delay(delay).OnComplete([this] { Tween::Alpha(*starLight, 0.4f, 2).PingPong(); });
}

void ChristmasTree::TurnOff(float time) {
    Tween::CancelAll(starLight->Owner());
    Tween::Alpha(*starLight, 0, time);
}

void BackgroundColor::Describe(Fields& fields) {
    fields.Required("bgType", bgType);
    fields.Required("color", color);
}

void BackgroundColor::Init(const BackgroundLoader& loader) {
    renderers.clear();
    // The colours found here count as daylight, so the sprites must be untinted at this point.
    for (const Handle<Sprite>& sprite : loader.GetSpriteRenderers(bgType)) renderers.push_back({sprite, sprite->color});
}

void BackgroundColor::SetColor(float fraction) const {
    const Color tint = Lerp(Color{1, 1, 1, 1}, color, fraction);
    for (const auto& [sprite, byDay] : renderers) {
        // With a red of 0.5 and a fraction of 0.5 the tint is 0.75, and a day red of 0.8 becomes
        // 0.6. Alpha stays as the sprite has it.
        if (sprite) sprite->color = {byDay.r * tint.r, byDay.g * tint.g, byDay.b * tint.b, sprite->color.a};
    }
}

}  // namespace game::inline economy
