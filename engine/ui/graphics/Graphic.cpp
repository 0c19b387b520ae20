/*
 * Tests touches against a drawable's rectangle and computes its fading tint. A fade is not stepped
 * each frame: CrossFadeColor stores its ends and start time, and FadeColor works out the present
 * colour when asked.
 */
#include "engine/ui/graphics/Graphic.h"

#include "engine/content/Fields.h"
#include "engine/core/Time.h"

namespace engine::inline ui {

void Graphic::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Optional("raycast", raycast);
    fields.Optional("hitPadding", hitPadding);
}

void Graphic::Validate() {
    Rectangle();
}

RectTransform& Graphic::Rectangle() const {
    if (!rectangle) rectangle = &RectOf(*this);
    return *rectangle;
}

bool Graphic::Catches(Vec2 screenPoint) const {
    return raycast && IsEnabled() && Rectangle().Contains(screenPoint, hitPadding);
}

void Graphic::CrossFadeColor(Color target, float seconds) {
    // Read before the other fields change, so a fade that interrupts another starts from the
    // colour now showing.
    fadeFrom = FadeColor();
    fadeTo = target;
    fadeStart = Time::Real();
    fadeSeconds = seconds;
}

Color Graphic::FadeColor() const {
    const auto elapsed = float(Time::Real() - fadeStart);
    return elapsed >= fadeSeconds ? fadeTo : Lerp(fadeFrom, fadeTo, elapsed / fadeSeconds);
}

}  // namespace engine::inline ui
