#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/text/TextLayout.h"

namespace engine::inline render {

/// A text in the world, set in a box about its object.
class Text final : public Drawable, public IReadable {
public:
    void Describe(Fields& fields) override;

    void Draw(DrawList& list) override;
    Rect LocalBounds() const override;
    std::string PlainText() const override;
    Rect TextScreenBounds() const override;

    const TextLayout& Layout() const;

    std::string text;
    TextStyle style;
    /// Of the box; zero sets no limit that way.
    Vec2 size{0, 0};

private:
    mutable TextLayout layout;
};

}  // namespace engine::inline render
