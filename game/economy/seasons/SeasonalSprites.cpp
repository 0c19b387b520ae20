/*
 * Adapts sprites to the season, by light and by theme. A follower subscribes to the light's event
 * while it is active, and also fetches the present light when it starts or is activated again;
 * both ways end in UpdateVisuals, where each class turns effect and fraction into colours. The
 * theme's picture is chosen just once, at creation.
 */
#include "game/economy/seasons/SeasonalSprites.h"

#include "game/economy/seasons/EnvironmentEffectController.h"
#include "game/frame/MainConfig.h"

namespace game::inline economy {
namespace {

constexpr Color TRANSPARENT_COLOR{1, 1, 1, 0};

Picture LoadIfNamed(const std::string& path) {
    return path.empty() ? Picture() : Picture::Load(path);
}

}  // namespace

void EnvironmentFollower::OnActivated() {
    ListenWhileActive(EnvironmentEffectController::OnUpdateEnvironment(),
                      [this](EnvironmentEffectType effect, float fraction) { UpdateVisuals(effect, fraction); });
    // Changes raised while it was inactive have been missed. On the first activation this is left
    // to OnStarted.
    if (HasStarted()) CatchUp();
}

void EnvironmentFollower::CatchUp() {
    // Without a controller the sprites keep the look that they had after OnCreated.
    if (const auto now = EnvironmentEffectController::TryUpdateVisuals()) UpdateVisuals(now->effect, now->fraction);
}

void SpriteEnvironmentListener::Describe(Fields& fields) {
    fields.Optional("spriteRenderers", spriteRenderers);
    fields.Optional("glowSprites", glowSprites);
}

void SpriteEnvironmentListener::OnCreated() {
    for (Sprite* const glow : glowSprites) glow->color.a = 0;
}

void SpriteEnvironmentListener::UpdateVisuals(EnvironmentEffectType effect, float fraction) {
    for (Sprite* const sprite : spriteRenderers)
        sprite->color = EnvironmentEffectController::GetItemColor(effect, fraction);
    for (Sprite* const glow : glowSprites) glow->color.a = fraction;
}

void ChristmasGlow::OnCreated() {
    sr = Owner().RequireComponent<Sprite>();
    // Saves the sprite's own colour and hides it in one step, so it stays unseen until a light
    // arrives.
    initColor = std::exchange(sr->color, TRANSPARENT_COLOR);
}

void ChristmasGlow::UpdateVisuals(EnvironmentEffectType effect, float fraction) {
    // Any other effect counts as a fraction of 0 and hides the sprite, however far it is shown.
    sr->color = Lerp(TRANSPARENT_COLOR, initColor, effect == EnvironmentEffectType::ChristmasSunset ? fraction : 0);
}

void ThemeBasedSprite::Describe(Fields& fields) {
    fields.Required("renderers", renderers);
    fields.Optional("pathToDefaultSprite", pathToDefaultSprite);
    fields.Required("pathToChristmasSprite", pathToChristmasSprite);
}

void ThemeBasedSprite::Validate() {
    // Checks both paths, as OnCreated loads just the one that the theme calls for.
    LoadIfNamed(pathToDefaultSprite);
    LoadIfNamed(pathToChristmasSprite);
}

void ThemeBasedSprite::OnCreated() {
    const Picture picture = LoadIfNamed(MainConfig::IsChristmas() ? pathToChristmasSprite : pathToDefaultSprite);
    // An empty path gives an empty picture, which still replaces whatever the sprites had.
    for (Sprite* const sprite : renderers) sprite->picture = picture;
}

}  // namespace game::inline economy
