#pragma once

#include <functional>
#include <vector>

#include "game/ui/popups/PopupController.h"

namespace game::inline minigames {
struct RewardInfo;
}

namespace game::inline room {
struct MoveItemData;
}

namespace game::inline economy {

class ShopTab;
class UnicornShopTab;

/// The shop: eggs on its first tab and, once dancing is unlocked, moves and formations on the other two. All of it can
/// be asked and told while it is closed.
class ShopPopup final : public PopupController {
public:
    void Describe(Fields& fields) override;
    void Validate() override;
    void OnActivated() override;
    void OnDeactivated() override;

    void RefreshShop();
    void EnableTab(int index);

    /// Pulses the kinds that the room lacks at that stage, or with `alwaysNotify` all of them, and shows the first.
    void ShowNecessaryEggs(const std::vector<UnicornTypes>& kinds, AnimalLifeTypes lifeType, bool alwaysNotify);
    /// The picture on the kind's button.
    Object* GetVivletTransform(UnicornTypes kind);
    Picture GetAnimalThumbnail(UnicornTypes kind);

    // The shop button's badge. Each picture is empty when there is nothing to tell.

    Picture TryGetAvailableEggToBuy();
    Picture TryGetNotifiedShopTab();

    // The tutorial

    /// While on, the shop cannot be closed or scrolled, and stays on its first tab.
    void SetTutorialMode(bool on);
    /// Only this kind's button can be pressed, and it calls back instead of buying.
    void SetTutorialVivletCallback(UnicornTypes kind, std::function<void()> callback);
    void SetTutorialVivlet(UnicornTypes kind) { SetTutorialVivletCallback(kind, {}); }
    /// Replaces the callback before it. In tutorial mode it is called once.
    void ListenToShopOpenAction(std::function<void()> callback) { onShopOpen = std::move(callback); }
    void HandleShopOpened() const;

    // Dance items

    /// Records an item that has been paid for, and shows it in the reward popup, which takes the shop's place.
    static void DeliverItem(const MoveItemData& item);
    /// Turns to a won item's tab, and reveals it there.
    void PrepareReward(const RewardInfo& reward, std::function<void()> callback);
    /// What that level of the dance battle awards; null if nothing.
    const MoveItemData* TryGetLockedMoveItem(int level) const;

private:
    /// Builds the tabs, and reads their badges' saved state.
    void Initialize();
    /// The badges alone: the room's shop badge asks them in the room's first frame, when building the whole shop
    /// would only lengthen the load.
    void InitializeBadges();
    void ButtonPressed(int index);
    UnicornShopTab& UnicornTab();

    Handle<Object> closeBtn;
    /// The look of the selected tab's button.
    Picture pressed;
    std::vector<Handle<ShopTab>> tabs;

    bool initialized = false;
    bool badgesInitialized = false;
    bool isTutorialMode = false;
    int selectedTab = 0;
    std::function<void()> onShopOpen;
};

}  // namespace game::inline economy
