#pragma once

#include <string>

#include "engine/render/text/TextLayout.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/Layout.h"

namespace engine::inline ui {

/// A text set in a rectangle. Touches pass through it unless `raycast` is switched on.
class UILabel final : public Graphic, public ILayoutSource, public IReadable {
public:
    UILabel() { raycast = false; }

    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;
    Rect LocalBounds() const override;
    /// The width of the unbroken text, and its height at the rectangle's width.
    LayoutSize Measure(Axis axis) override;

    std::string PlainText() const override { return Placed().PlainText(); }
    Rect TextScreenBounds() const override;

    const std::string& Text() const { return text; }
    void SetText(std::string_view value) { text = value; }

    TextStyle style{.fontSize = 64};

private:
    const TextLayout& Placed() const;

    std::string text;
    mutable TextLayout placed;
    /// One for each axis, so that measuring every frame lays nothing out again.
    std::array<TextLayout, 2> measured;
};

}  // namespace engine::inline ui
