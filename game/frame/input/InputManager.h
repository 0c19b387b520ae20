#pragma once

#include <optional>
#include <vector>

#include "game/frame/Singleton.h"
#include "game/frame/input/OrvaTouch.h"

namespace game::inline frame {

/// Only in the main map does an open popup block touches.
BOOST_DEFINE_ENUM_CLASS(GameType, MainMap, Basketball, HatDecoration, CatchTheFigure)

/// Hands each new finger to one receiver (the UI, a touchable in the world, or the room camera) and keeps its record up
/// to date until it lifts. It ticks before other components.
class InputManager final : public Singleton<InputManager> {
public:
    InputManager();

    /// While input is off, no touch is handed out or refreshed. Pointer events are not affected.
    static void EnableInput() { SetInputEnabled(true); }
    static void DisableInput() { SetInputEnabled(false); }
    /// Raised with the new state, even if there is no manager.
    static Event<bool>& OnInputStateChanged();

    // The oldest finger on the screen, whoever has it.
    static std::optional<Vec2> GetTouch();
    static std::optional<Vec3> GetTouchWorld(float distanceFromCamera = 0);
    /// In pixels, since the last frame.
    static std::optional<Vec2> GetTouchDelta();
    static bool IsTouching();
    static bool IsTouchStart();
    static bool IsTouchEnd();

    void Describe(Fields& fields) override;
    void Tick() override;

    bool IsInputEnabled() const { return isInputEnabled; }

private:
    static void SetInputEnabled(bool enabled);

    bool IsBlocked() const;
    /// Whether anyone took the touch.
    static bool HandOut(const SharedTouch& record);
    void RefreshTouches();

    GameType gameType = GameType::MainMap;
    Handle<Camera> gameCamera;
    std::vector<std::shared_ptr<OrvaTouch>> touches;
    bool isInputEnabled = true;
};

}  // namespace game::inline frame
