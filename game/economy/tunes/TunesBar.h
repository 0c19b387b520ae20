#pragma once

#include "engine/core/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/UILabel.h"
#include "game/ui/lerps/LerpBase.h"

namespace game::inline economy {

/// The HUD's counter of tunes. It keeps no count of its own: the wallet is the player data's. It is hidden until a
/// room has something to buy with tunes.
class TunesBar final : public Component {
public:
    /// Shown or not; empty outside a room.
    static Handle<TunesBar> Instance();

    void Describe(Fields& fields) override;

    /// Both give the pulse with which the bar shows its new number.
    Tween AddTunes(int count);
    Tween Pulse();
    /// Changes nothing if there are too few.
    bool TryBuy(int price);
    void UpdateCount();

    void Show(bool animate);
    void Hide(bool animate);
    /// Says that tunes are short, unless the bar is hidden, coming or going.
    void Flash();
    /// Also dims it.
    void ChangeInteractivity(bool interactable);
    void SetInteractable(bool interactable) { barButton->interactable = interactable; }

    Event<>& OnBarClick() const { return barButton->OnClick; }
    Vec2 IconScreenPosition() const { return icon->Position(); }

private:
    Handle<UILabel> tunesCountText;
    Handle<Object> icon;
    std::vector<Handle<LerpBase>> flashes;
    Handle<Button> barButton;
    Handle<CanvasGroup> canvasGroup;

    Tween showOrHide;
};

}  // namespace game::inline economy
