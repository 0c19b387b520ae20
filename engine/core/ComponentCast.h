#pragma once

#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace engine::inline core {

/// `dynamic_cast<T*>(component)`, which it also is in effect. Most components that a search meets are not a `T`, and
/// finding that out walks their class tree each time; the answer is the same for all of one class, so it is kept.
template <class T, class From>
T* CastComponent(From* component) {
    if constexpr (std::is_base_of_v<T, From>) {
        return component;
    } else {
        if (!component) return nullptr;
        // Per thread, so that no lock is needed; an entry is a class's answer, valid for as long as the program runs.
        thread_local std::unordered_map<const std::type_info*, bool> isOfType;
        const auto [answer, isNew] = isOfType.try_emplace(&typeid(*component), false);
        if (isNew) answer->second = dynamic_cast<T*>(component) != nullptr;
        return answer->second ? dynamic_cast<T*>(component) : nullptr;
    }
}

}  // namespace engine::inline core
