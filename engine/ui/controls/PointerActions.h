#pragma once

#include "engine/content/Actions.h"
#include "engine/core/Component.h"
#include "engine/input/PointerEvent.h"

namespace engine::inline ui {

/// Runs content's actions on pointer events, in a canvas or on a collider. It keeps those events from its ancestors.
class PointerActions : public Component,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerClickHandler,
                       public IPointerHoverHandler {
public:
    void Describe(Fields& fields) override {
        fields.Optional("onDown", down);
        fields.Optional("onUp", up);
        fields.Optional("onClick", click);
        fields.Optional("onEnter", enter);
        fields.Optional("onExit", exit);
    }

    void OnPointerDown(const PointerEvent&) override { down.Invoke(); }
    void OnPointerUp(const PointerEvent&) override { up.Invoke(); }
    void OnPointerClick(const PointerEvent&) override { click.Invoke(); }
    void OnPointerEnter(const PointerEvent&) override { enter.Invoke(); }
    void OnPointerExit(const PointerEvent&) override { exit.Invoke(); }

private:
    Actions down, up, click, enter, exit;
};

}  // namespace engine::inline ui
