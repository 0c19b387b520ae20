#pragma once

#include <boost/describe/enum.hpp>

#include "engine/content/Fields.h"
#include "engine/core/Color.h"

namespace engine::inline render {

enum class TextAlign { Left, Center, Right };
BOOST_DESCRIBE_ENUM(TextAlign, Left, Center, Right)

enum class TextVerticalAlign { Top, Middle, Bottom };
BOOST_DESCRIBE_ENUM(TextVerticalAlign, Top, Middle, Bottom)

/// How a text is set. Its fill colour is the tint that it is drawn with.
struct TextStyle {
    /// The height of an em, in the units of the box.
    float fontSize = 1;
    /// If above zero, the text shrinks as far as this to fit its box.
    float minFontSize = 0;
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool wrap = true;
    /// Whether tags such as <color=#ff0000>, <size=80%>, <mspace=0.6em> and <b> are read.
    bool richText = true;
    float lineSpacing = 1;
    /// How far the outline reaches out from the letters, in ems; 0.1 suits white lettering.
    float outline = 0;
    Color outlineColor{0.376f, 0.224f, 0.69f, 1};

    /// Flat, so that a component can list these among its own fields with `style.Describe(fields)`.
    void Describe(Fields& fields);
    bool operator==(const TextStyle&) const = default;
};

}  // namespace engine::inline render
