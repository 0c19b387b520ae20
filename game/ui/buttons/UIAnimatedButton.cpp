/*
 * Passes touches on a child to the control on its parent, and animates the scale to match. The
 * triggers only set `clicked`; `LateTick` reads it and moves the scale through `CurvePress` and
 * `ScaleOffset`. The button trigger looks its parent up at each event, while the toggle trigger
 * finds its targets once in `OnCreated`.
 */
#include "game/ui/buttons/UIAnimatedButton.h"

namespace game::inline ui {

namespace {

// Gives null if there is no parent, no such control on it, or one that is not interactable, so
// callers need a single test.
template <class T>
T* InteractableParent(const Component& child) {
    const Object* parent = child.Owner().Parent();
    T* control = parent ? parent->GetComponent<T>() : nullptr;
    return control && control->IsInteractable() ? control : nullptr;
}

}  // namespace

void UIAnimatedButton::Describe(Fields& fields) {
    fields.Required("curvesTemplate", curvesTemplate);
    fields.Optional("curve", curve);
    fields.Optional("animationSpeed", animationSpeed);
    fields.Optional("amplitude", amplitude);
}

void UIAnimatedButton::LateTick() {
    // The amplitude is added to the scale, not multiplied: a curve value of 1 with an amplitude of
    // 0.2 takes a scale of 1 to 1.2.
    offset.Step(Owner(), press.Step(curvesTemplate->GetCurveByType(curve), clicked, animationSpeed) * amplitude);
}

void UIAnimatedButtonExtra::Describe(Fields& fields) {
    UIAnimatedButton::Describe(fields);
    fields.Required("otherButton", otherButton);
}

void UIAnimatedButtonEventTrigger::OnPointerDown(const PointerEvent& event) {
    PointerActions::OnPointerDown(event);
    SetClicked(true);
}

void UIAnimatedButtonEventTrigger::OnPointerUp(const PointerEvent& event) {
    PointerActions::OnPointerUp(event);
    SetClicked(false);
}

void UIAnimatedButtonEventTrigger::OnPointerClick(const PointerEvent& event) {
    PointerActions::OnPointerClick(event);
    if (auto* button = InteractableParent<Button>(*this)) button->Click();
    if (auto* toggle = InteractableParent<Toggle>(*this)) toggle->SetOn(!toggle->IsOn());
}

void UIAnimatedButtonEventTrigger::SetClicked(bool clicked) const {
    // `UIAnimatedButton` is required only beside an interactable control; under any other parent
    // the touch is ignored.
    if (InteractableParent<Button>(*this) || InteractableParent<Toggle>(*this))
        Owner().Parent()->RequireComponent<UIAnimatedButton>().clicked = clicked;
}

// Needs a parent with a `Toggle`. The parent's `UIAnimatedButton` wins over one on this object,
// which is required only when the parent has none.
void UIAnimatedToggleEventTrigger::OnCreated() {
    const Handle<Object> parent = Owner().Parent();
    toggle = parent->RequireComponent<Toggle>();
    animatedButton = parent->GetComponent<UIAnimatedButton>();
    if (!animatedButton) animatedButton = Owner().RequireComponent<UIAnimatedButton>();
}

void UIAnimatedToggleEventTrigger::OnPointerDown(const PointerEvent& event) {
    PointerActions::OnPointerDown(event);
    if (toggle->IsInteractable()) animatedButton->clicked = true;
}

void UIAnimatedToggleEventTrigger::OnPointerUp(const PointerEvent& event) {
    PointerActions::OnPointerUp(event);
    // Releases without asking whether the toggle is interactable, so one switched off during a
    // press does not stay swollen.
    animatedButton->clicked = false;
}

void UIAnimatedToggleEventTrigger::OnPointerClick(const PointerEvent& event) {
    PointerActions::OnPointerClick(event);
    toggle->SetOn(!toggle->IsOn());
}

}  // namespace game::inline ui
