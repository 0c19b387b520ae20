#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "game/economy/seasons/EnvironmentEffect.h"

namespace game::inline economy {

/// Base of what follows the room's seasonal light, from its start and for as long as it is active.
class EnvironmentFollower : public Component {
public:
    void OnActivated() override;
    void OnStarted() override { CatchUp(); }

protected:
    virtual void UpdateVisuals(EnvironmentEffectType effect, float fraction) = 0;

private:
    void CatchUp();
};

/// Tints sprites with the room's light, and fades others in with it.
class SpriteEnvironmentListener final : public EnvironmentFollower {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

private:
    void UpdateVisuals(EnvironmentEffectType effect, float fraction) override;

    std::vector<Handle<Sprite>> spriteRenderers;
    std::vector<Handle<Sprite>> glowSprites;
};

/// The sprite beside it is seen only in the Christmas evening.
class ChristmasGlow final : public EnvironmentFollower {
public:
    void OnCreated() override;

private:
    void UpdateVisuals(EnvironmentEffectType effect, float fraction) override;

    Handle<Sprite> sr;
    Color initColor;
};

/// The sprite beside it is switched on and faded in by the effect that it belongs to.
class EffectSprite final : public Component {
public:
    void OnLoaded() override { fullAlpha = Owner().RequireComponent<Sprite>().color.a; }

    void ColorLerp(float fraction) { Owner().RequireComponent<Sprite>().color.a = fullAlpha * fraction; }
    void Enable(bool on) { Owner().SetActive(on); }

private:
    float fullAlpha = 1;
};

/// Gives sprites the picture of the present theme, and loads no other.
class ThemeBasedSprite final : public Component {
public:
    void Describe(Fields& fields) override;
    void Validate() override;
    void OnCreated() override;

private:
    std::vector<Handle<Sprite>> renderers;
    /// Empty for no picture.
    std::string pathToDefaultSprite;
    std::string pathToChristmasSprite;
};

}  // namespace game::inline economy
