#pragma once

#include <functional>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/content/Template.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/shop/ShopTab.h"
#include "game/room/dancing/MoveItemData.h"

namespace game::inline minigames {
class DanceUIParticle;
}

namespace game::inline room {

class DanceMinigameHint;
class MoveShopItem;
class ShopItemDisplay;

/// The shop's list of dance moves, or of formations, beside a preview of the selected one.
class DanceShopTab final : public ShopTab {
public:
    void Describe(Fields& fields) override;
    void OnDeactivated() override { Select(nullptr); }
    void Initialize() override;
    void RefreshTab() override;

    /// What that level of the dance battle awards; null if it is nothing of this tab.
    const MoveItemData* TryGetLockedItem(int level) const;
    /// Scrolls to an item that has been won, and turns it from locked to owned. Nothing can be bought until the next
    /// refresh. Calls back at once if there is no such item.
    void ShowReward(std::string_view itemName, std::function<void()> onComplete);

private:
    /// Null selects nothing.
    void Select(const MoveShopItem* row);
    void ManageHint(bool show);
    Task Reveal(Handle<MoveShopItem> row, std::function<void()> onComplete);

    std::vector<MoveItemData> itemsData;
    Template rowTemplate;
    Handle<RectTransform> contentPanel;
    Handle<ShopItemDisplay> display;
    Handle<DanceUIParticle> unlockItemEffect;
    std::vector<Asset<AudioClip>> unlockItemSound;
    Handle<DanceMinigameHint> hintBubble;

    std::vector<Handle<MoveShopItem>> shopItems;
};

}  // namespace game::inline room
