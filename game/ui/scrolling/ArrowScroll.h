/*
 * While the pointer holds this object, each tick advances the view and shrinks the object towards
 * its smallest scale; otherwise the object grows back. Both steps are scaled by frame time and
 * clamped.
 */
#pragma once

#include "engine/core/Time.h"
#include "engine/ui/controls/ScrollView.h"
#include "game/Game.h"

namespace game::inline ui {

/// Scrolls a view, and shrinks, while it is held.
class ArrowScroll final : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    void Describe(Fields& fields) override {
        fields.Required("scrollRect", scrollRect);
        fields.Optional("scrollSpeed", scrollSpeed);
        fields.Optional("scaleSpeed", scaleSpeed);
        fields.Optional("minScale", minScale);
        fields.Optional("maxScale", maxScale);
    }

    void OnPointerDown(const PointerEvent&) override { scroll = true; }
    void OnPointerUp(const PointerEvent&) override { scroll = false; }
    // Without this, an object switched off while held could still be scrolling when it comes back.
    void OnDeactivated() override { scroll = false; }

    void Tick() override {
        if (scroll)
            scrollRect->SetNormalizedPosition(
                glm::clamp(scrollRect->NormalizedPosition() + scrollSpeed * Time::Delta(), 0.f, 1.f));
        // With the default speed of 1 a second, going from scale 1 to 0.75 takes a quarter of a
        // second.
        const float step = (scroll ? -scaleSpeed : scaleSpeed) * Time::Delta();
        Owner().SetLocalScale(Clamp(Owner().LocalScale().x + step, minScale, maxScale));
    }

private:
    Handle<ScrollView> scrollRect;
    /// In whole lengths of the view's travel a second.
    Vec2 scrollSpeed{0};
    float scaleSpeed = 1;
    float minScale = 0.75f, maxScale = 1;

    bool scroll = false;
};

}  // namespace game::inline ui
