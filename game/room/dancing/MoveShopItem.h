#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/UIImage.h"
#include "engine/ui/graphics/UILabel.h"
#include "game/room/dancing/MoveItemData.h"

namespace game::inline room {

/// One row of a dance tab: an item's picture and title, and a button that is priced, free, locked or ticked off.
class MoveShopItem final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(const MoveItemData& data);
    const MoveItemData& Data() const { return itemData; }
    /// Whether it has yet to be won in the dance battle.
    bool IsLockedReward() const;

    /// Takes the look that the saved state calls for.
    void UpdateItem();
    void ForceLocked() { Show(locked, itemData.ribbonCount, false); }
    void SetBought() { Show(bought, 0, false); }
    void DisableBuying() { buyButton->interactable = false; }
    void SetSelected(bool on) { itemBG->SetAlpha(on ? 1 : 0); }

    /// Raised by a tap on the row, and by one on its button before anything is spent.
    Event<> OnSelect, OnBuyClick;

private:
    struct Look {
        void Describe(Fields& fields);

        Picture plate, icon;
        float iconAlpha = 1;
    };

    /// A number of 0 is not shown.
    void Show(const Look& look, int number, bool canBuy);
    /// The priced look while the coins cover the price, the muted one while they do not yet.
    const Look& PriceLook() const;
    void TryBuy();

    Look priced, unaffordable, free, bought, locked;
    Handle<UILabel> title, priceText;
    Handle<Button> buyButton, selectButton;
    Handle<UIImage> icon, itemBG, buyPlate, buyIcon;

    MoveItemData itemData;
    bool showsPrice = false;
};

}  // namespace game::inline room
