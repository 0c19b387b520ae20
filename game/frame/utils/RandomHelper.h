#pragma once

#include <vector>

#include "engine/core/Random.h"
#include "game/Game.h"

namespace game::inline frame {

/// Picks from lists and reorders them, all from the engine's seeded stream.
struct RandomHelper {
    static Generator& Rnd() { return Random::Shared(); }
    static int Next() { return Rnd().Range(0, std::numeric_limits<int>::max()); }

    /// Throws if the list is empty.
    template <class T>
    static const T& GetRandom(const std::vector<T>& list) {
        return Rnd().Pick(list);
    }

    template <class T>
    static std::vector<T> GetReorderedList(std::vector<T> list) {
        Rnd().Shuffle(list);
        return list;
    }

    /// `count` of the elements in random order; a shorter list comes back as it is.
    template <class T>
    static std::vector<T> GetReorderedList(std::vector<T> list, size_t count) {
        if (list.size() < count) return list;
        Rnd().Shuffle(list);
        list.erase(list.begin() + count, list.end());
        return list;
    }
};

struct ListUtility {
    template <class T>
    static std::vector<T> Shuffle(std::vector<T> source, Generator& generator) {
        generator.Shuffle(source);
        return source;
    }
};

}  // namespace game::inline frame
