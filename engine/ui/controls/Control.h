#pragma once

#include <boost/describe/enum.hpp>

#include "engine/core/Component.h"
#include "engine/input/PointerEvent.h"
#include "engine/ui/graphics/Graphic.h"

namespace engine::inline ui {

/// Highlighted is under a finger that came down elsewhere; Selected is the control that was pressed last.
enum class ControlState { Normal, Highlighted, Pressed, Selected, Disabled };

enum class ControlTransition { None, Tint };
BOOST_DESCRIBE_ENUM(ControlTransition, None, Tint)

struct ControlColors {
    Color normal{1, 1, 1, 1};
    Color highlighted{1, 1, 1, 1};
    Color pressed{0.86f, 0.82f, 0.92f, 1};
    Color selected{1, 1, 1, 1};
    Color disabled{0.8f, 0.78f, 0.85f, 0.6f};
    float fadeDuration = 0.08f;

    void Describe(Fields& fields);
    Color Of(ControlState state) const;
};

/// The base of buttons, toggles and sliders: it can be switched off, and shows its state by tinting a graphic.
/// A subclass that overrides one of these methods calls this class's too.
class Control : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerHoverHandler {
public:
    void Describe(Fields& fields) override;
    void OnActivated() override;
    void OnDeactivated() override;
    void LateTick() override { ShowState(); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    /// Whether `interactable` holds here and in every CanvasGroup above.
    bool IsInteractable() const;
    ControlState CurrentState() const;

    bool interactable = true;
    ControlTransition transition = ControlTransition::Tint;
    ControlColors colors;
    /// What is tinted; the graphic on the same object unless set.
    Handle<Graphic> targetGraphic;

protected:
    virtual void DoStateTransition(ControlState state, bool instant);

private:
    void ShowState();

    int fingersDown = 0, fingersOver = 0;
    /// Empty until the first state after activation is shown, which takes no time.
    std::optional<ControlState> shownState;
};

}  // namespace engine::inline ui
