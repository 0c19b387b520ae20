#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/Fitters.h"
#include "game/Game.h"

namespace game::inline ui {

/// Switches the `ContentSizeFitter` off for the first frame of each activation.
class RefreshContentSizeFitter final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("contentSizeFitter", contentSizeFitter); }
    void OnActivated() override;

private:
    Handle<ContentSizeFitter> contentSizeFitter;
};

/// In its first frame, takes the height that the anchored positions of some rectangles span, 0 included.
class CanvasContainerResize final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("contentTransform", contentTransform); }
    void OnStarted() override;

private:
    /// Their parent.
    Handle<Object> contentTransform;
};

/// Scales its rectangle by how much wider or narrower the canvas is.
class ScalerUI final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("canvasTransform", canvasTransform); }
    void OnCreated() override { Tick(); }
    void Tick() override;

private:
    Handle<RectTransform> canvasTransform;
};

/// Drives a scroll view from a scrollbar that is not its own.
class UIScrollbarFix final : public Component {
public:
    void Describe(Fields& fields) override;
    void Tick() override { scrollRect->SetNormalizedPosition({0, scrollbar->Value() - scrollbar->Size() / 2}); }

private:
    Handle<ScrollView> scrollRect;
    Handle<Scrollbar> scrollbar;
};

/// Goes to an anchored position in the frame after each activation.
class StayInPositionOnActivated final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("pos", pos); }
    void OnActivated() override;

private:
    Vec2 pos{0};
};

/// Keeps the place among its siblings that it started with.
class StayInCurrentSiblingIndex final : public Component {
public:
    void OnStarted() override { index = Owner().SiblingIndex(); }
    void Tick() override { Owner().SetSiblingIndex(index); }

private:
    int index = 0;
};

}  // namespace game::inline ui
