#pragma once

#include "engine/content/Actions.h"
#include "engine/core/Event.h"
#include "engine/ui/controls/Control.h"

namespace engine::inline ui {

class Button : public Control, public IPointerClickHandler {
public:
    void Describe(Fields& fields) override;
    void OnPointerClick(const PointerEvent& event) override;

    /// Runs the content's actions, then raises OnClick, whether or not the button is interactable.
    void Click();

    Event<> OnClick;

private:
    Actions clickActions;
};

/// A switch. A click flips it.
class Toggle : public Control, public IPointerClickHandler {
public:
    void Describe(Fields& fields) override;
    void OnActivated() override;
    void OnPointerClick(const PointerEvent& event) override;

    bool IsOn() const { return isOn; }
    /// On a change, runs the content's actions and raises OnValueChanged.
    void SetOn(bool on);
    void SetOnWithoutNotify(bool on);

    Event<bool> OnValueChanged;

private:
    bool isOn = false;
    /// Objects that are active only while it is on, and only while it is off.
    Handle<Object> whenOn, whenOff;
    Actions changeActions;
};

}  // namespace engine::inline ui
