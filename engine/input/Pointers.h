#pragma once

#include <functional>

#include "engine/input/PointerEvent.h"

namespace engine::inline input {

/// The UI is asked first and hides the world behind it.
enum class RaycastLayer { UI, World };

/// Answers with the frontmost thing at a screen point.
using Raycaster = std::function<PointerHit(Vec2 screenPoint)>;

/// Finds what is under each finger and sends it the events of PointerEvent.h.
class Pointers {
public:
    /// For start-up hooks. Within a layer, the first raycaster that hits something wins.
    static void AddRaycaster(RaycastLayer layer, Raycaster raycaster);

    static PointerHit Raycast(Vec2 screenPoint);
    static PointerHit Raycast(Vec2 screenPoint, RaycastLayer layer);
    static bool IsOverUI(Vec2 screenPoint) { return static_cast<bool>(Raycast(screenPoint, RaycastLayer::UI)); }

    /// How many pixels a finger must travel before it drags.
    static float DragThreshold();
    static void SetDragThreshold(float pixels);

    /// Sends the events for this frame's touches. Called by the module once a frame.
    static void Dispatch();
};

}  // namespace engine::inline input
