/*
 * Repositions and rescales content when the screen's aspect changes. Activation and each change of
 * shape go through UpdateAfterDelay, which schedules UpdateRect. That skips an aspect it has
 * already handled, and otherwise works out the x position and scale that Apply writes.
 */
#include "game/ui/layout/UIScrollRectContentScaler.h"

#include "engine/core/Screen.h"
#include "game/ui/layout/DimensionsChangeListener.h"

namespace game::inline ui {

void UIScrollRectContentScaler::Describe(Fields& fields) {
    fields.Optional("rectTransform", rectTransform);
    fields.Required("canvasRectTransform", canvasRectTransform);
    fields.Optional("sizeFitter", sizeFitter);
    fields.Optional("verticalLayout", verticalLayout);
    fields.Optional("objectToKeepTheSame", objectToKeepTheSame);
    fields.Optional("targetAspect", targetAspect);
    fields.Optional("foldBreakPoint", foldBreakPoint);
    fields.Optional("leftAnchor", leftAnchor);
    fields.Optional("rightAnchor", rightAnchor);
    fields.Optional("fixedAnchor", fixedAnchor);
    fields.Optional("defaultPosition", defaultPosition);
    fields.Required("defaultHorizontalSize", defaultHorizontalSize);
    fields.Optional("defaultBottomPadding", defaultBottomPadding);
    fields.Optional("defaultHeight", defaultHeight);
}

void UIScrollRectContentScaler::OnActivated() {
    ListenWhileActive(DimensionsChangeListener::OnDimensionsChanged(), [this] { UpdateAfterDelay(); });
    UpdateAfterDelay();
}

void UIScrollRectContentScaler::UpdateAfterDelay() {
    if (sizeFitter) sizeFitter->SetEnabled(true);
    // Dropping the pending task leaves a single update, however many changes arrive before it
    // runs.
    update.Stop();
    update = After(0, [this] { UpdateRect(); });
}

void UIScrollRectContentScaler::UpdateRect() {
    constexpr float ASPECT_TOLERANCE = 0.001f;
    if (!rectTransform || std::abs(Screen::Aspect() - currentAspect) < ASPECT_TOLERANCE) return;
    currentAspect = Screen::Aspect();
    if (currentAspect >= targetAspect) return Apply(defaultPosition.x, 1);

    // With a break point of 1.2 and an aspect of 1.5 the share is 0.8, so a margin of 100 becomes
    // 80.
    const float share = fixedAnchor ? 1 : Clamp01(foldBreakPoint / currentAspect);
    const float left = leftAnchor * share, right = rightAnchor * share;
    // Full margins of 100 left and 40 right shift the content by 30. With canvas and default size
    // both 1000, the scale is 0.86.
    Apply((left - right) / 2, (canvasRectTransform->Width() - left - right) / defaultHorizontalSize);
}

void UIScrollRectContentScaler::Apply(float x, float scale) {
    rectTransform->SetAnchoredPosition({x, defaultPosition.y});
    rectTransform->Owner().SetLocalScale(scale);
    // Dividing by the scale cancels it: a padding of 30 at scale 0.5 becomes 60, which shows as
    // 30.
    if (verticalLayout) verticalLayout->padding.bottom = std::ceil(static_cast<float>(defaultBottomPadding) / scale);
    if (objectToKeepTheSame) objectToKeepTheSame->SetHeight(defaultHeight / scale);
}

}  // namespace game::inline ui
