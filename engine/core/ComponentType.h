#pragma once

#include <concepts>
#include <memory>
#include <typeinfo>

namespace engine::inline core {

class Component;

/// How to make a class of component, and which per-frame calls it wants.
struct ComponentType {
    const std::type_info& info;
    std::unique_ptr<Component> (*create)();
    bool ticks;
    bool lateTicks;
    bool physicsTicks;
};

namespace detail {
/// A pointer to a method has this type only if no class below `Component` overrides the method.
template <class Method>
concept NotOverridden = std::same_as<Method, void (Component::*)()>;
}  // namespace detail

// clang-format off
template <class T>
inline constexpr ComponentType COMPONENT_TYPE = {
    .info = typeid(T),
    .create = [] { return std::unique_ptr<Component>(new T()); },
    .ticks = !requires { { &T::Tick } -> detail::NotOverridden; },
    .lateTicks = !requires { { &T::LateTick } -> detail::NotOverridden; },
    .physicsTicks = !requires { { &T::PhysicsTick } -> detail::NotOverridden; },
};
// clang-format on

}  // namespace engine::inline core
