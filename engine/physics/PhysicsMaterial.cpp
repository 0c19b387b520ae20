/*
 * Mixes the friction and bounciness of two touching surfaces, and describes both values and their
 * rules as optional fields.
 */
#include "engine/physics/PhysicsMaterial.h"

#include "engine/content/Fields.h"

namespace engine::inline physics {

namespace {

float Combined(float a, float b, Combine rule) {
    switch (rule) {
        case Combine::Minimum: return std::min(a, b);
        case Combine::Multiply: return a * b;
        case Combine::Maximum: return std::max(a, b);
        case Combine::Average: break;
    }
    return (a + b) / 2;
}

}  // namespace

void PhysicsMaterial::Describe(Fields& fields) {
    fields.Optional("friction", friction);
    fields.Optional("bounciness", bounciness);
    fields.Optional("frictionCombine", frictionCombine);
    fields.Optional("bounceCombine", bounceCombine);
}

// std::max relies on the order in which Combine declares its members. With Average against
// Multiply, Multiply wins, so frictions of 0.6 and 0.5 give 0.3 and not 0.55.
float FrictionBetween(const PhysicsMaterial& a, const PhysicsMaterial& b) {
    return Combined(a.friction, b.friction, std::max(a.frictionCombine, b.frictionCombine));
}

float BouncinessBetween(const PhysicsMaterial& a, const PhysicsMaterial& b) {
    return Combined(a.bounciness, b.bounciness, std::max(a.bounceCombine, b.bounceCombine));
}

}  // namespace engine::inline physics
