#pragma once

#include "engine/content/Fields.h"
#include "engine/core/Math.h"

namespace engine::inline ui {

/// Indexes a Vec2.
enum Axis { Horizontal, Vertical };

/// A part of a rectangle, from (0, 0) at its bottom left to (1, 1) at its top right. Where `min` and `max` differ, what
/// is anchored stretches with it. In content: a name such as `top-left` or `stretch`, `[x, y]`, or all four numbers.
struct Anchor {
    Vec2 min{0.5f, 0.5f};
    Vec2 max{0.5f, 0.5f};

    Vec2 Middle() const { return (min + max) / 2.f; }
};

/// Distances inwards from the edges of a rectangle. In content: `20`, `[20, 10]` (sides, then top and bottom) or
/// `{left: 20, top: 10}`.
struct Insets {
    float left = 0, right = 0, top = 0, bottom = 0;

    Vec2 Min() const { return {left, bottom}; }
    Vec2 Max() const { return {right, top}; }
    Vec2 Total() const { return Min() + Max(); }
    Rect Shrink(const Rect& rect) const { return {rect.min + Min(), rect.max - Max()}; }
    Rect Grow(const Rect& rect) const { return {rect.min - Min(), rect.max + Max()}; }
};

}  // namespace engine::inline ui

namespace engine::inline content {

template <>
struct Codec<Anchor> {
    static void Read(Anchor& target, const Value& value, const Reader& reader);
};

template <>
struct Codec<Insets> {
    static void Read(Insets& target, const Value& value, const Reader& reader);
};

}  // namespace engine::inline content
