/*
 * Converts vectors between the engine's type and Bullet's, component by component and without
 * scaling.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/core/Math.h"

namespace engine::inline physics {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

}  // namespace engine::inline physics
