#pragma once

#include "engine/content/Fields.h"
#include "engine/core/Component.h"
#include "game/Game.h"

namespace game::inline ui {

BOOST_DEFINE_ENUM_CLASS(PopupState, Inactive, BeginShow, BeginHide, Active, CoolDown)

/// The base of small bubbles in the world that scale in and out. `PopupsManager` knows nothing of them, and each
/// subclass moves its own states on in `Tick`.
class PopupBase : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void Tick() override = 0;

    void Show();
    /// Its object stays active either way.
    virtual void Hide(bool instant);

    PopupState State() const { return state; }

protected:
    /// Takes one smoothing step, and shows it.
    void ScaleTowards(float target);

    PopupState defaultState = PopupState::BeginHide;
    PopupState state = PopupState::Inactive;
    float smoothTime = 0.1f;
    float scale = 0;
    float velocity = 0;
};

/// For the close button of a bubble.
class UIButtonClosePopupOnClick final : public Component {
public:
    void Describe(Fields& fields) override;
    void Close();

private:
    Handle<PopupBase> popup;
};

}  // namespace game::inline ui
