/*
 * Sizes an object from its measured content or by a fixed proportion, when Layout::Rebuild calls
 * FitSelf for each axis.
 */
#include "engine/ui/layout/Fitters.h"

#include <stdexcept>

#include "engine/content/Fields.h"
#include "engine/core/Object.h"

namespace engine::inline ui {

void ContentSizeFitter::Describe(Fields& fields) {
    fields.Optional("width", width);
    fields.Optional("height", height);
}

void ContentSizeFitter::FitSelf(Axis axis) {
    if (axis == Horizontal ? width : height) RectOf(*this).SetSize(axis, Layout::Measure(Owner(), axis).preferred);
}

void AspectFitter::Describe(Fields& fields) {
    fields.Optional("mode", mode);
    fields.Required("aspect", aspect);
}

void AspectFitter::Validate() {
    LayoutController::Validate();
    if (aspect <= 0) throw std::runtime_error("aspect must be above zero");
}

// The axis is ignored and the size worked out in both passes, so the vertical one picks up sizes
// that changed after the first.
void AspectFitter::FitSelf(Axis) {
    RectTransform& rect = RectOf(*this);
    if (mode == AspectMode::HeightFromWidth) return rect.SetHeight(rect.Width() / aspect);
    if (mode == AspectMode::WidthFromHeight) return rect.SetWidth(rect.Height() * aspect);

    const Vec2 room = rect.ParentRect().Size();
    // A room of 300 by 100 with aspect 2 offers widths of 300 and 200: FitInParent takes 200 by
    // 100, CoverParent 300 by 150.
    const auto [inside, over] = std::minmax({room.x, room.y * aspect});
    const float width = mode == AspectMode::FitInParent ? inside : over;
    rect.SetSize({width, width / aspect});
}

}  // namespace engine::inline ui
