#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine::inline render {

/// A text with its tags read and taken out.
struct RichText {
    struct Look {
        std::optional<Color> color;
        /// Relative to the style's font size.
        float scale = 1;
        /// If above zero, each letter stands in the middle of a cell this many ems wide.
        float cellWidth = 0;
    };
    /// A stretch of `plain`, in bytes.
    struct Run {
        std::size_t begin, end;
        Look look;
    };

    /// `fontSize` is what absolute sizes in tags are measured against. What is not a known tag stays as text.
    static RichText Parse(std::string_view source, float fontSize);
    static RichText Verbatim(std::string_view source);

    std::string plain;
    std::vector<Run> runs;
};

}  // namespace engine::inline render
