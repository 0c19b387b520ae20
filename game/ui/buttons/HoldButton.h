#pragma once

#include "engine/content/Actions.h"
#include "engine/core/Component.h"
#include "engine/input/PointerEvent.h"
#include "game/Game.h"

namespace game::inline ui {

/// Repeats an action in every frame while it is held.
class HoldButton final : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    void Describe(Fields& fields) override { fields.Optional("whilePointerDown", heldActions); }
    void Tick() override;

    void OnPointerDown(const PointerEvent&) override { SetHeld(true); }
    void OnPointerUp(const PointerEvent&) override { SetHeld(false); }
    /// The finger's lifting would not be heard of any more.
    void OnDeactivated() override { SetHeld(false); }

    Event<> WhilePointerDown;

private:
    void SetHeld(bool held);

    Actions heldActions;
    bool isPointerDown = false;
};

}  // namespace game::inline ui
