#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/Fitters.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "game/Game.h"

namespace game::inline ui {

/// On a narrow screen, scales a scroll view's content to fit between two margins.
class UIScrollRectContentScaler final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnActivated() override;
    /// Fits the content in the next frame, once it has been laid out.
    void UpdateAfterDelay();

private:
    void UpdateRect();
    void Apply(float x, float scale);

    Handle<RectTransform> rectTransform, canvasRectTransform;
    Handle<ContentSizeFitter> sizeFitter;
    Handle<VerticalLayout> verticalLayout;
    /// Keeps its height on screen, as the layout's bottom padding does.
    Handle<RectTransform> objectToKeepTheSame;

    float targetAspect = 16.f / 9;
    /// Unless `fixedAnchor`, the margins shrink on screens wider than this.
    float foldBreakPoint = 1.2f;
    float leftAnchor = 0, rightAnchor = 0;
    bool fixedAnchor = false;

    // As they are on a wide screen
    Vec2 defaultPosition{0};
    float defaultHorizontalSize = 1;
    int defaultBottomPadding = 0;
    float defaultHeight = 0;

    float currentAspect = 0;
    TaskHandle update;
};

}  // namespace game::inline ui
