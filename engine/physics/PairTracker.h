#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Guarded.h"
#include "engine/core/Object.h"
#include "engine/physics/Listeners.h"

namespace engine::inline physics {

/// The three methods of a listener interface.
template <class Listener, class Argument>
struct Notifications {
    using Method = void (Listener::*)(Argument);
    Method begin, stay, end;
};

/// Turns the pairs of colliders that touch in each step into begin, stay and end notifications, in a fixed order.
template <class ColliderType, class Vector>
class PairTracker {
public:
    /// Notes that the two touch in this step; the vectors are as `a` sees them. A pair's first note counts.
    void Add(ColliderType& a, ColliderType& b, Vector point = {}, Vector normal = {}, Vector relativeVelocity = {}) {
        current.push_back({KeyOf(a, b), current.size(), &a, &b, point, normal, relativeVelocity});
    }

    bool TouchedLastStep(const ColliderType& a, const ColliderType& b) const {
        return std::ranges::binary_search(previous, KeyOf(a, b), {}, &Pair::key);
    }

    /// Ends the step. Listeners may destroy or switch off anything, and may throw.
    template <class Listener, class Argument>
    void Notify(const Notifications<Listener, Argument>& methods) {
        std::ranges::sort(current, {}, [](const Pair& pair) { return std::pair(pair.key, pair.order); });
        current.erase(std::ranges::unique(current, {}, &Pair::key).begin(), current.end());

        for (const Pair& pair : previous) {
            if (!std::ranges::binary_search(current, pair.key, {}, &Pair::key)) TellBoth(pair, methods.end);
        }
        for (const Pair& pair : current) {
            const bool known = std::ranges::binary_search(previous, pair.key, {}, &Pair::key);
            TellBoth(pair, known ? methods.stay : methods.begin);
        }
        previous.swap(current);
        current.clear();
    }

private:
    struct Pair {
        uint64_t key;
        size_t order;
        Handle<ColliderType> a, b;
        Vector point, normal, relativeVelocity;
    };

    static uint64_t KeyOf(const ColliderType& a, const ColliderType& b) {
        return uint64_t{std::min(a.Serial(), b.Serial())} << 32 | std::max(a.Serial(), b.Serial());
    }

    template <class Method>
    static void TellBoth(const Pair& pair, Method method) {
        Tell(pair, method);
        Tell(Pair{pair.key, pair.order, pair.b, pair.a, pair.point, -pair.normal, -pair.relativeVelocity}, method);
    }

    /// Tells the listeners of the pair's first collider.
    template <class Listener, class Argument>
    static void Tell(const Pair& pair, void (Listener::*method)(Argument)) {
        const auto tell = [&](Object& object) {
            if (!object.IsActive()) return;
            object.template ForEachComponent<Component>([&](Component& component) {
                auto* listener = CastComponent<Listener>(&component);
                if (!listener || !pair.a || !pair.b) return;
                Guarded(
                    [&] {
                        if constexpr (std::is_same_v<Argument, ColliderType&>) {
                            (listener->*method)(*pair.b);
                        } else {
                            (listener->*method)({*pair.a, *pair.b, pair.point, pair.normal, pair.relativeVelocity});
                        }
                    },
                    &component);
            });
        };
        if (pair.a) tell(pair.a->Owner());
        if (!pair.a) return;
        auto* body = pair.a->AttachedBody();
        if (body && &body->Owner() != &pair.a->Owner()) tell(body->Owner());
    }

    std::vector<Pair> previous, current;
};

}  // namespace engine::inline physics
