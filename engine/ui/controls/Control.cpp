/*
 * Works out a control's state from its finger counts, the shared selection and the groups above
 * it, and tints the target graphic to match. Pointer events change the counts and show the result
 * at once; LateTick() looks again, which catches changes that send no event, such as a group being
 * switched off or another control being selected.
 */
#include "engine/ui/controls/Control.h"

#include "engine/content/Fields.h"
#include "engine/core/Global.h"
#include "engine/ui/CanvasGroup.h"

namespace engine::inline ui {
namespace {

// One selection for all controls: pressing another interactable control replaces it, and lifting
// the finger does not clear it.
struct Selection {
    Handle<Control> control;
};

}  // namespace

void ControlColors::Describe(Fields& fields) {
    fields.Optional("normal", normal);
    fields.Optional("highlighted", highlighted);
    fields.Optional("pressed", pressed);
    fields.Optional("selected", selected);
    fields.Optional("disabled", disabled);
    fields.Optional("fadeDuration", fadeDuration);
}

Color ControlColors::Of(ControlState state) const {
    switch (state) {
        case ControlState::Highlighted: return highlighted;
        case ControlState::Pressed: return pressed;
        case ControlState::Selected: return selected;
        case ControlState::Disabled: return disabled;
        default: return normal;
    }
}

void Control::Describe(Fields& fields) {
    fields.Optional("interactable", interactable);
    fields.Optional("transition", transition);
    fields.Optional("colors", colors);
    fields.Optional("targetGraphic", targetGraphic);
}

void Control::OnActivated() {
    if (!targetGraphic) targetGraphic = Owner().GetComponent<Graphic>();
    DoStateTransition(CurrentState(), true);
}

void Control::OnDeactivated() {
    // Fingers still down are forgotten here, so their later release may find a count of 0; that is
    // why the counts are clamped.
    fingersDown = fingersOver = 0;
    shownState.reset();
    DoStateTransition(ControlState::Normal, true);
}

void Control::OnPointerDown(const PointerEvent&) {
    ++fingersDown;
    if (IsInteractable()) Global<Selection>().control = this;
    ShowState();
}

void Control::OnPointerUp(const PointerEvent&) {
    fingersDown = std::max(fingersDown - 1, 0);
    ShowState();
}

void Control::OnPointerEnter(const PointerEvent&) {
    ++fingersOver;
    ShowState();
}

void Control::OnPointerExit(const PointerEvent&) {
    fingersOver = std::max(fingersOver - 1, 0);
    ShowState();
}

bool Control::IsInteractable() const {
    return interactable && CanvasGroup::Combined(&Owner()).interactable;
}

ControlState Control::CurrentState() const {
    // The order is the priority: a disabled control never looks pressed, and a selected one does
    // not show a finger passing over it.
    if (!IsInteractable()) return ControlState::Disabled;
    if (fingersDown > 0) return ControlState::Pressed;
    if (Global<Selection>().control.Get() == this) return ControlState::Selected;
    return fingersOver > 0 ? ControlState::Highlighted : ControlState::Normal;
}

void Control::DoStateTransition(ControlState state, bool instant) {
    if (transition == ControlTransition::None || !targetGraphic) return;
    targetGraphic->CrossFadeColor(colors.Of(state), instant ? 0 : colors.fadeDuration);
}

void Control::ShowState() {
    const ControlState state = CurrentState();
    const std::optional<ControlState> before = std::exchange(shownState, state);
    // With no state shown since activation the colour is set at once; after that only a change
    // starts a fade, so calling this every frame does not restart one.
    if (before != state) DoStateTransition(state, !before);
}

}  // namespace engine::inline ui
