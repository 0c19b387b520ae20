#pragma once

#include "game/economy/coins/CoinsBar.h"
#include "game/ui/lerps/LerpColor.h"
#include "game/ui/lerps/LerpScale.h"

namespace game::inline economy {

/// The shop's own counter. It follows the balance and flashes with it, and its layout lies exactly over the room's
/// counter, so that the player sees one counter rather than two: while it is there the room's coin is hidden, whose
/// video badge would peek out under the plain coin.
class ShopPopupCoinBar final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("text", text);
        fields.Required("lerpColor", lerpColor);
        fields.Required("lerpScale", lerpScale);
    }

    void OnActivated() override {
        Show(CoinsBar::GetCoinsCount());
        ListenWhileActive(CoinsBar::OnCoinsCountChanged(), [this](int balance) { Show(balance); });
        ListenWhileActive(CoinsBar::OnCoinsNotEnough(), [this] {
            lerpColor->StartLerp();
            lerpScale->StartLerp();
        });
        HideRoomCoin(true);
    }

    void OnDeactivated() override { HideRoomCoin(false); }

private:
    void Show(int balance) { text->SetText(std::to_string(balance)); }

    static void HideRoomCoin(bool hidden) {
        if (const Handle<RectTransform> coin = CoinsBar::GetRectTransform()) coin->Owner().SetActive(!hidden);
    }

    Handle<UILabel> text;
    Handle<LerpColor> lerpColor;
    Handle<LerpScale> lerpScale;
};

}  // namespace game::inline economy
