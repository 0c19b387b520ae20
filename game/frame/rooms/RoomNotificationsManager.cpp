/*
 * Chooses when the new-item badges appear and what they picture. Events about conditions, animals,
 * coins and popups lead to TryShow() for one kind, or to TryShowAny() for a random pick. TryShow()
 * asks PictureFor() what there is to tell, and the shop and games popups supply the answer.
 */
#include "game/frame/rooms/RoomNotificationsManager.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/creatures/roster/AnimalController.h"
#include "game/economy/UnlockConditionsManager.h"
#include "game/economy/coins/CoinsBar.h"
#include "game/economy/shop/ShopPopup.h"
#include "game/ui/games/GamesPopup.h"
#include "game/ui/popups/PopupsManager.h"

namespace game::inline frame {

void RoomNotificationsManager::TryShowNotifications() {
    if (Instance()) Instance()->TryShowAny();
}

void RoomNotificationsManager::TryHideNotifications() {
    if (!Instance()) return;
    for (NewItemNotification* badge : Instance()->notifications) badge->Hide();
}

void RoomNotificationsManager::Describe(Fields& fields) {
    fields.Required("notifications", notifications);
}

void RoomNotificationsManager::OnActivated() {
    for (NewItemNotification* badge : notifications)
        ListenWhileActive(badge->OnCanBeEnabled, [this](NotificationType type) { TryShow(type); });

    ListenWhileActive(UnlockConditionsManager::OnConditionChanged(), [this](UnlockCondition condition, bool unlocked) {
        // The menu hears of the change first, since TryShow() below asks it which game to picture.
        if (GamesPopup* menu = PopupsManager::Games()) menu->UnlockConditionChanged(condition, unlocked);
        const NewItemNotification* shopBadge = Find(NotificationType::NewShopItem);
        // When dancing is unlocked while the shop badge is up, the game badge holds back; with no
        // shop badge showing, the game badge is tried.
        const bool shopTellsOfIt =
            condition == UnlockCondition::Dancing && unlocked && shopBadge && shopBadge->IsShowing();
        if (!shopTellsOfIt) TryShow(NotificationType::NewGame);
    });
    ListenWhileActive(AnimalController::OnNewAnimalAdded(), [this] { TryShow(NotificationType::NewShopItem); });
    ListenWhileActive(CoinsBar::OnCoinsCountChanged(), [this](int) {
        // Refreshed before the badge is tried, because PictureFor() takes its picture from the
        // shop.
        if (ShopPopup* shop = PopupsManager::Shop()) shop->RefreshShop();
        TryShow(NotificationType::NewShopItem);
    });
    // TryShow() refuses while a popup is active, so whatever came up in the meantime gets its
    // chance here.
    ListenWhileActive(PopupsManager::OnPopupHide(), [this] { TryShowAny(); });
    ListenWhileActive(PopupsManager::OnPopupShow(), [this](Popups kind) {
        if (kind == Popups::Shop) TryHide(NotificationType::NewShopItem);
        if (kind == Popups::Games) TryHide(NotificationType::NewGame);
    });
}

// Gives the first badge of the type. A missing one is logged and comes back as null, which callers
// must check.
NewItemNotification* RoomNotificationsManager::Find(NotificationType type) const {
    for (NewItemNotification* badge : notifications) {
        if (badge->Type() == type) return badge;
    }
    Log::Error("Notification {} not found in {}!", EnumName(type), "RoomNotificationsManager");
    return nullptr;
}

// An empty picture means there is nothing to tell, or no popup to ask. For the shop a new tab goes
// before an egg that can be bought, but tabs count only once dancing is unlocked.
Picture RoomNotificationsManager::PictureFor(NotificationType type) {
    if (type == NotificationType::NewGame && PopupsManager::Games())
        return PopupsManager::Games()->TryGetNotifiedGame();

    ShopPopup* const shop = PopupsManager::Shop();
    if (type != NotificationType::NewShopItem || !shop) return {};
    const bool canDance = UnlockConditionsManager::IsConditionAchieved(UnlockCondition::Dancing);
    const Picture newTab = canDance ? shop->TryGetNotifiedShopTab() : Picture();
    return newTab ? newTab : shop->TryGetAvailableEggToBuy();
}

// Returns true only when this call brought the badge up; one that was already showing gives false.
bool RoomNotificationsManager::TryShow(NotificationType type) {
    NewItemNotification* const badge = Find(type);
    if (!badge || badge->IsShowing() || PopupsManager::HasActivePopup()) return false;
    // Below a hidden button its time would never run out, and it would keep the other badge from showing.
    if (!badge->Owner().IsActive()) return false;

    if (const Picture picture = PictureFor(type)) {
        badge->Show(picture);
    } else {
        badge->HidePermanent();
    }
    return badge->IsShowing();
}

void RoomNotificationsManager::TryShowAny() {
    if (std::ranges::any_of(notifications, [](const auto& badge) { return badge->IsShowing(); })) return;
    // Shuffles a copy, so the badges' own order stays as it was and neither kind is favoured. The
    // loop stops at the first badge that shows, and goes on past those with nothing to tell.
    auto order = notifications;
    Random::Shared().Shuffle(order);
    for (const NewItemNotification* badge : order) {
        if (TryShow(badge->Type())) return;
    }
}

void RoomNotificationsManager::TryHide(NotificationType type) {
    if (NewItemNotification* badge = Find(type); badge && badge->IsShowing()) badge->Hide();
}

}  // namespace game::inline frame
