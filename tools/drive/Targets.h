#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "tools/drive/Drive.h"

namespace tools::inline drive {

// Where things are on the screen. As in the engine, all is in pixels from the bottom left; scripts count from the top
// left, and `Flipped` turns one into the other.

Vec2 Flipped(Vec2 point);

/// What a finger must hit: the object's 2D colliders or UI rectangle; failing that the largest 2D collider below it,
/// its 3D collider, what is drawn of it, or just its position. Empty for a world object when there is no camera.
Rect HitArea(const Object& object);

/// A rectangle round all that is drawn on and below the object; its hit area if nothing is.
Rect DrawnArea(const Object& object);

/// The part of the screen in which the object can be seen: all of it, or the window of the scroll views above it.
Rect ViewOf(const Object& object);

/// Whether the middle of its hit area is in view.
bool IsOnScreen(const Object& object);

/// The point that a selector or "X,Y" stands for. Fails if that is not on screen.
Vec2 ResolveTarget(const std::string& target);

/// Where a finger goes to touch the target: as `ResolveTarget`, but when something else stands in front of the middle
/// of a selected object, the nearest point of its hit area at which the object itself is hit, as a player would aim.
Vec2 ResolveTouch(const std::string& target);

/// The text that the object shows, or else the first one below it.
std::optional<std::string> TextOf(const Object& object);

/// Every text that a player can see, in the order of the object tree.
std::vector<std::string> TextsOnScreen();

/// Whether the object itself has a component that answers to fingers.
bool IsTouchable(const Object& object);

}  // namespace tools::inline drive
