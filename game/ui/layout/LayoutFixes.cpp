/*
 * Small layout corrections, each a component that works alone: two put their change off with
 * After(0, ...), one measures children once at start, and one rescales on each tick.
 */
#include "game/ui/layout/LayoutFixes.h"

#include "engine/core/Log.h"

namespace game::inline ui {

void RefreshContentSizeFitter::OnActivated() {
    contentSizeFitter->SetEnabled(false);
    After(0, [this] { contentSizeFitter->SetEnabled(true); });
}

void CanvasContainerResize::OnStarted() {
    // Both bounds start at 0, so children at -100 and -300 give a height of 300, not 200.
    float yMin = 0, yMax = 0;
    for (const Object* child : contentTransform->Children()) {
        const float y = child->RequireComponent<RectTransform>().AnchoredPosition().y;
        Log::Info("child.anchoredPosition.y {}", y);
        yMin = std::min(yMin, y);
        yMax = std::max(yMax, y);
    }
    Log::Info("finalSize {} yMin {} yMax {}", yMax - yMin, yMin, yMax);
    RectOf(*this).SetHeight(yMax - yMin);
}

void ScalerUI::Tick() {
    const float canvasWidth = canvasTransform->Width();
    // On a canvas 1000 wide, a rectangle of 800 gets scale 1.2. The check avoids dividing by 0.
    if (canvasWidth > 0) Owner().SetLocalScale(1 + (canvasWidth - RectOf(*this).Width()) / canvasWidth);
}

void UIScrollbarFix::Describe(Fields& fields) {
    fields.Required("scrollRect", scrollRect);
    fields.Required("scrollbar", scrollbar);
}

void StayInPositionOnActivated::OnActivated() {
    After(0, [this] { RectOf(*this).SetAnchoredPosition(pos); });
}

}  // namespace game::inline ui
