#pragma once

#include <string>
#include <vector>
#include "engine/core/Enum.h"
#include "engine/render/Sprite.h"
#include "game/Game.h"

namespace game::inline frame {

/// Gives the sprite on its object the present theme's picture: at the start or, as part of a loader's left or right
/// side, once the room reaches it.
class Background final : public Component {
public:
    void Describe(Fields& fields) override;
    /// Checks that every theme has the picture.
    void Validate() override;
    void OnStarted() override;

    void LoadSprite();

private:
    friend class BackgroundLoader;

    Sprite& Renderer() const { return Owner().RequireComponent<Sprite>(); }
    bool NeedsLoad() const { return forceReload || !Renderer().picture; }

    std::string spriteName;
    /// The x of its inner edge, on the left side and on the right.
    float leftWidth = 0;
    float rightWidth = 0;
    /// Replaces, once, a picture that the content gave the sprite.
    bool forceReload = false;
    bool waitsForLoader = false;
};

BOOST_DEFINE_ENUM_CLASS(BackgroundType, Main, Clouds, Ships, Sky)

struct BackgroundRenderers {
    void Describe(Fields& fields);

    BackgroundType type = BackgroundType::Main;
    std::vector<Handle<Object>> renderers;
};

/// Loads a room's backdrop as the room widens, and knows its sprites by kind for the seasonal tints. Each object in
/// its lists stands for all that is on and below it.
class BackgroundLoader final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    /// Loads what lies, at least in part, between these two x.
    void CheckForLoad(float leftWidth, float rightWidth);
    /// Empty for a kind that the room lacks. `Main` includes the two sides.
    std::vector<Handle<Sprite>> GetSpriteRenderers(BackgroundType type) const;
    void UnloadAllBackgrounds();
    bool AssetsUnloaded() const { return assetsUnloaded; }

private:
    std::vector<Handle<Object>> BothSides() const;

    std::vector<Handle<Object>> leftSideBackgrounds;
    std::vector<Handle<Object>> rightSideBackgrounds;
    std::vector<BackgroundRenderers> otherBackgrounds;
    bool assetsUnloaded = false;
};

}  // namespace game::inline frame
