#pragma once

#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "game/Game.h"

namespace game::inline creatures {

constexpr int DEFAULT_WEIGHT = 100;

/// An entry of a list to draw from. Content writes `value` or `[value, weight]`.
template <class T>
struct Weighted {
    T value{};
    int weight = DEFAULT_WEIGHT;
};

template <class Entry>
int TotalWeight(const std::vector<Entry>& entries) {
    int total = 0;
    for (const Entry& entry : entries) total += entry.weight;
    return total;
}

/// Whether a list of one entry gives it without a draw, or draws all the same. A list keeps to one of the two, since
/// the draw moves the shared randomness on.
enum class LoneEntry { Given, Drawn };

/// The index of an entry, drawn by `weight`. The first entry has one chance more than its weight, so it comes up even
/// if nothing weighs anything. The list must not be empty.
template <class Entry>
size_t DrawWeighted(const std::vector<Entry>& entries, LoneEntry lone = LoneEntry::Given) {
    if (entries.size() == 1 && lone == LoneEntry::Given) return 0;
    int left = Random::Range(0, TotalWeight(entries) + 1);
    size_t index = 0;
    while ((left -= entries[index].weight) > 0 && index + 1 < entries.size()) ++index;
    return index;
}

}  // namespace game::inline creatures

template <class T>
struct engine::content::Codec<game::Weighted<T>> {
    static void Read(game::Weighted<T>& target, const Value& value, const Reader& reader) {
        if (value.IsScalar()) return ReadInto(target.value, value, reader);
        const auto& pair = value.Items();
        if (pair.size() != 2) value.Fail("expected a value, or [value, weight]");
        if (!pair[0].IsNull()) ReadInto(target.value, pair[0], reader);
        ReadInto(target.weight, pair[1], reader);
    }
};
