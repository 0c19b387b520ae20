/*
 * Turns clicks on interactable buttons and toggles into the content's actions, followed by the
 * event for code.
 */
#include "engine/ui/controls/Button.h"

namespace engine::inline ui {

void Button::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Optional("onClick", clickActions);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) Click();
}

void Button::Click() {
    clickActions.Invoke();
    OnClick.Raise();
}

void Toggle::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Optional("isOn", isOn);
    fields.Optional("whenOn", whenOn);
    fields.Optional("whenOff", whenOff);
    fields.Optional("onValueChanged", changeActions);
}

void Toggle::OnActivated() {
    Control::OnActivated();
    // Brings both objects in line with the loaded `isOn`, without running actions or raising the
    // event.
    SetOnWithoutNotify(isOn);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) SetOn(!isOn);
}

void Toggle::SetOn(bool on) {
    if (on == isOn) return;
    // Switched before anyone is told, so handlers already see the new state, and one that sets the
    // same value again ends at the check above.
    SetOnWithoutNotify(on);
    changeActions.Invoke();
    OnValueChanged.Raise(on);
}

void Toggle::SetOnWithoutNotify(bool on) {
    isOn = on;
    if (whenOn) whenOn->SetActive(on);
    if (whenOff) whenOff->SetActive(!on);
}

}  // namespace engine::inline ui
