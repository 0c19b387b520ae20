/*
 * Converts 2D vectors to and from Box2D's own type, component by component, unscaled.
 */
#pragma once

#include <box2d/b2_math.h>

#include "engine/core/Math.h"

namespace engine::inline physics {

inline b2Vec2 ToBox2D(Vec2 v) {
    return {v.x, v.y};
}

inline Vec2 FromBox2D(b2Vec2 v) {
    return {v.x, v.y};
}

}  // namespace engine::inline physics
