#pragma once

#include "engine/render/Drawable.h"
#include "engine/ui/RectTransform.h"

namespace engine::inline ui {

/// What fills a RectTransform in a canvas and can be touched: the base of UIImage and UILabel.
class Graphic : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Validate() override;
    Rect LocalBounds() const override { return Rectangle().LocalRect(); }

    RectTransform& Rectangle() const;
    /// Whether a touch at that screen point stops here. Transparency makes no difference.
    bool Catches(Vec2 screenPoint) const;

    /// Fades a second tint, which multiplies `color`, on unscaled time. Controls show their state by it.
    void CrossFadeColor(Color target, float seconds);
    Color FadeColor() const;

    bool raycast = true;
    /// How far beyond the rectangle touches are caught.
    Insets hitPadding;

protected:
    Color Tint() const { return color * FadeColor(); }

private:
    mutable Handle<RectTransform> rectangle;
    Color fadeFrom{1, 1, 1, 1}, fadeTo{1, 1, 1, 1};
    double fadeStart = 0;
    float fadeSeconds = 0;
};

}  // namespace engine::inline ui
