#pragma once

#include <boost/describe/enum.hpp>

#include "engine/core/Component.h"

namespace engine::inline physics {

/// How the values of two touching surfaces become one. Where the two disagree, the later member here wins.
enum class Combine { Average, Minimum, Multiply, Maximum };
BOOST_DESCRIBE_ENUM(Combine, Average, Minimum, Multiply, Maximum)

/// The surface of a collider. A default-constructed one stands for "no material".
struct PhysicsMaterial {
    float friction = 0.6f;
    float bounciness = 0;
    Combine frictionCombine = Combine::Average;
    Combine bounceCombine = Combine::Average;

    void Describe(Fields& fields);
    bool operator==(const PhysicsMaterial&) const = default;
};

float FrictionBetween(const PhysicsMaterial& a, const PhysicsMaterial& b);
float BouncinessBetween(const PhysicsMaterial& a, const PhysicsMaterial& b);

}  // namespace engine::inline physics
