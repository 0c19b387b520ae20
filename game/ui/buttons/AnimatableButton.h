#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/content/Actions.h"
#include "engine/core/Component.h"
#include "engine/core/Tween.h"
#include "engine/input/PointerEvent.h"
#include "game/Game.h"

namespace game::inline ui {

/// The game's button: it gives under the finger, springs back, clicks, and scales in and out.
/// A subclass that overrides `Describe`, `OnCreated` or `OnActivated` calls this class's too.
class AnimatableButton : public Component,
                         public IPointerDownHandler,
                         public IPointerUpHandler,
                         public IPointerClickHandler {
public:
    static constexpr float PRESS_TIME = 0.15f;
    static constexpr float SHOW_TIME = 0.2f;

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnActivated() override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    /// Shows and enables it. A click calls back first, and then does what the flags ask for.
    void Initialize(std::function<void()> callback, bool hideOnClick = false, bool disableOnClick = false,
                    bool resetOnClick = false);
    /// Listens until `Reset`. All that were there when a click began hear of it.
    void AddTriggerAction(std::function<void()> callback) { triggerActions.push_back(std::move(callback)); }
    /// Drops every listener but the content's `onClick`.
    void Reset();

    /// These two only scale it, at once if `time` is 0.
    void Show(float time);
    void Hide(float time);

    virtual void Enable() { isInteractive = true; }
    virtual void Disable() { isInteractive = false; }
    bool IsInteractive() const { return isInteractive; }

    Event<> OnClick;

protected:
    /// The scale at rest: the one it had when created, or when first shown or hidden if that came earlier.
    Vec3 InitScale();
    void SetInitScale(Vec3 scale) { initScale = scale; }
    /// Replaces the running scale tween.
    void ScaleTo(Vec3 scale, float time, Ease ease);

    bool isInteractive = true;
    float scaleDownMultiplier = 0.9f;
    /// Whether it is switched off and on with the room's input.
    bool listenToInputManager = true;

private:
    Actions clickActions;
    std::vector<std::function<void()>> triggerActions;
    std::optional<Vec3> initScale;
    Tween scaleTween;
};

}  // namespace game::inline ui
