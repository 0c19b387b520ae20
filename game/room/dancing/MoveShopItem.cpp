/*
 * Runs one row of the dance shop, from its look to the purchase. Init binds the row to an item,
 * and UpdateItem then derives the look from the saved state and the current price. A purchase
 * spends coins, delivers the item and calls UpdateItem again. Looks are applied through Show,
 * which also records whether a price is on display, so that a change in coins repaints just the
 * rows that show one.
 */
#include "game/room/dancing/MoveShopItem.h"

#include "game/economy/coins/CoinsBar.h"
#include "game/economy/shop/ShopPopup.h"
#include "sdk/core/SavedData.h"

namespace game::inline room {

namespace {

/// Spelt as it is saved.
constexpr std::string_view COMPLETED_LEVELS_KEY = "DancingV2_CreatedLevelsCompeleted";

}  // namespace

void MoveShopItem::Look::Describe(Fields& fields) {
    fields.Optional("plate", plate);
    fields.Required("icon", icon);
    fields.Optional("iconAlpha", iconAlpha);
}

void MoveShopItem::Describe(Fields& fields) {
    fields.Required("priced", priced);
    fields.Required("unaffordable", unaffordable);
    fields.Required("free", free);
    fields.Required("bought", bought);
    fields.Required("locked", locked);
    fields.Required("title", title);
    fields.Required("priceText", priceText);
    fields.Required("buyButton", buyButton);
    fields.Required("selectButton", selectButton);
    fields.Required("icon", icon);
    fields.Required("itemBG", itemBG);
    fields.Required("buyPlate", buyPlate);
    fields.Required("buyIcon", buyIcon);
}

void MoveShopItem::Init(const MoveItemData& data) {
    itemData = data;
    Owner().SetName("MoveShopItem_" + data.displayTitle);
    title->SetText(data.displayTitle);
    icon->picture = data.Icon();
    Listen(buyButton->OnClick, [this] { TryBuy(); });
    Listen(selectButton->OnClick, [this] { OnSelect.Raise(); });
    Listen(CoinsBar::OnCoinsCountChanged(), [this](int) {
        // The button's present state is passed back in, so a row closed by DisableBuying stays
        // closed when the coins change.
        if (showsPrice) Show(PriceLook(), itemData.CurrentPrice(), buyButton->interactable);
    });
    SetSelected(false);
    UpdateItem();
}

bool MoveShopItem::IsLockedReward() const {
    return itemData.IsUnlockedInMinigame() && !itemData.IsUnlocked() &&
           itemData.ribbonCount >= SavedData::GetInt(COMPLETED_LEVELS_KEY);
}

void MoveShopItem::UpdateItem() {
    // This test must come first, since the next line shows any other minigame item as bought.
    if (IsLockedReward()) return ForceLocked();
    if (itemData.IsUnlocked() || itemData.IsUnlockedInMinigame()) return SetBought();
    const int price = itemData.CurrentPrice();
    Show(price == 0 ? free : PriceLook(), price, true);
}

const MoveShopItem::Look& MoveShopItem::PriceLook() const {
    return CoinsBar::CanBuy(itemData.CurrentPrice()) ? priced : unaffordable;
}

void MoveShopItem::Show(const Look& look, int number, bool canBuy) {
    buyPlate->picture = look.plate;
    buyPlate->SetAlpha(look.plate ? 1 : 0);
    buyIcon->picture = look.icon;
    buyIcon->SetAlpha(look.iconAlpha);
    // The looks are told apart by address, so callers must pass the members themselves and not
    // copies.
    showsPrice = &look == &priced || &look == &unaffordable;
    priceText->Owner().SetActive(number != 0);
    priceText->SetText(std::to_string(number));
    buyButton->interactable = canBuy;
}

void MoveShopItem::TryBuy() {
    OnBuyClick.Raise();
    // Without enough coins the purchase ends here, with the item undelivered and the look
    // unchanged.
    if (!CoinsBar::TrySpend(itemData.CurrentPrice(), "MoveShopItem")) return;
    ShopPopup::DeliverItem(itemData);
    // The look is read from the saved state, so it is refreshed after the delivery.
    UpdateItem();
}

}  // namespace game::inline room
