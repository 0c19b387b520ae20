#pragma once

#include <vector>

#include "engine/core/Global.h"
#include "engine/core/Object.h"

namespace engine::inline physics {

/// The active components of one type, in the order of their activation.
template <class T>
class Roster {
public:
    static void Add(T& member) { Global<Roster>().members.push_back(&member); }
    static void Remove(T& member) { std::erase(Global<Roster>().members, &member); }
    /// Not to be held while game code runs, which may change it.
    static const std::vector<T*>& All() { return Global<Roster>().members; }

private:
    std::vector<T*> members;
};

/// The first enabled T on `object` or above it.
template <class T>
T* NearestEnabled(const Object& object) {
    for (const Object* at = &object; at; at = at->Parent()) {
        if (T* found = at->GetComponent<T>(); found && found->IsEnabled()) return found;
    }
    return nullptr;
}

/// Puts `value` in its place among the first `count` of `best`, dropping the last when there is no room.
template <class T, class Key>
void InsertSorted(std::span<T> best, size_t& count, const T& value, Key key) {
    size_t at = count;
    while (at > 0 && key(value) < key(best[at - 1])) --at;
    if (at == best.size()) return;
    count = std::min(count + 1, best.size());
    std::shift_right(best.begin() + at, best.begin() + count, 1);
    best[at] = value;
}

}  // namespace engine::inline physics
