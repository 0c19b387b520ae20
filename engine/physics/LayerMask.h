#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/content/Fields.h"

namespace engine::inline physics {

/// A set of object layers. In content it is a list of their names.
struct LayerMask {
    std::vector<std::string> names;
    bool everything = false;

    static LayerMask All() { return {.everything = true}; }
    bool Contains(const std::string& layer) const {
        return everything || std::ranges::find(names, layer) != names.end();
    }
};

}  // namespace engine::inline physics

template <>
struct engine::Codec<engine::LayerMask> {
    static void Read(LayerMask& mask, const Value& value, const Reader&) {
        mask = {ReadAs<std::vector<std::string>>(value)};
    }
};
