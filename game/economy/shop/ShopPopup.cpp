/*
 * Passes requests to the tab at a fixed index and keeps one tab showing at a time. Setup is lazy:
 * Initialize and InitializeBadges each do their work once, and OnActivated, RefreshShop and
 * UnicornTab call Initialize first, so eggs can be asked about before the shop has ever been
 * opened. Taps go through ButtonPressed, which may refuse them, whereas code turns to a tab
 * directly with EnableTab. Tutorial mode narrows both the taps and the egg tab.
 */
#include "game/economy/shop/ShopPopup.h"

#include <regex>

#include "game/economy/UnlockConditionsManager.h"
#include "game/economy/shop/RewardPopup.h"
#include "game/economy/shop/UnicornShopTab.h"
#include "game/frame/audio/SoundController.h"
#include "game/minigames/dancing/Reward.h"
#include "game/room/dancing/DanceShopTab.h"
#include "game/ui/analytics/AnalyticsTracker.h"
#include "game/ui/popups/PopupsManager.h"

namespace game::inline economy {

namespace {

// Places in `tabs`, so the content has to list its tabs in this order; Validate checks it.
constexpr int EGGS_TAB = 0;
constexpr int MOVES_TAB = 1;
constexpr int FORMATIONS_TAB = 2;

template <class Tab>
Tab& As(ShopTab& tab) {
    return tab.Owner().RequireComponent<Tab>();
}

/// A row's title may be broken over lines; the reward popup's ribbon has only one.
std::string FixStringForFormation(const std::string& title) {
    // Any run of white space becomes one space, so a line break followed by an indent leaves no
    // gap.
    return std::regex_replace(title, std::regex(R"(\s+)"), " ");
}

}  // namespace

void ShopPopup::Describe(Fields& fields) {
    PopupController::Describe(fields);
    fields.Required("closeBtn", closeBtn);
    fields.Required("pressed", pressed);
    fields.Required("tabs", tabs);
}

void ShopPopup::Validate() {
    if (tabs.size() <= FORMATIONS_TAB) throw ContentError("the shop needs tabs for eggs, moves and formations");
    // These calls are made for their check alone: each tab must carry the component that later
    // calls ask of it.
    As<UnicornShopTab>(*tabs[EGGS_TAB]);
    As<DanceShopTab>(*tabs[MOVES_TAB]);
    As<DanceShopTab>(*tabs[FORMATIONS_TAB]);
}

void ShopPopup::OnActivated() {
    PopupController::OnActivated();
    Initialize();
    EnableTab(EGGS_TAB);
    const bool canDance = UnlockConditionsManager::IsConditionAchieved(UnlockCondition::Dancing);
    // Asked at every opening, so the tabs turn up the next time the shop opens after dancing is
    // unlocked. Only their buttons are hidden; EnableTab still works for them.
    for (const int index : {MOVES_TAB, FORMATIONS_TAB}) tabs[index]->tabButton->Owner().SetActive(canDance);
}

void ShopPopup::OnDeactivated() {
    PopupController::OnDeactivated();
    AnalyticsTracker::TrackSceneVisit("Room");
}

void ShopPopup::Initialize() {
    // The flag is set before the work, so a call that comes back here meanwhile returns at once.
    if (std::exchange(initialized, true)) return;
    for (int index = 0; ShopTab * tab : tabs) {
        tab->Initialize();
        // Each listener keeps its own copy of the index, which moves on as it is captured.
        Listen(tab->tabButton->OnClick, [this, index = index++] { ButtonPressed(index); });
    }
    InitializeBadges();
}

void ShopPopup::InitializeBadges() {
    if (std::exchange(badgesInitialized, true)) return;
    for (const ShopTab* tab : tabs) {
        if (tab->buttonNotification) tab->buttonNotification->Init();
    }
}

void ShopPopup::RefreshShop() {
    Initialize();
    for (ShopTab* tab : tabs) tab->RefreshTab();
}

void ShopPopup::ButtonPressed(int index) {
    // EnableTab has no such test, so code can still turn to a dance tab during the tutorial.
    if (index == selectedTab || (isTutorialMode && index != EGGS_TAB)) return;
    SoundController::PlaySound(Sounds::ButtonClick);
    EnableTab(index);
    // Only a tap clears the mark; a tab opened by code keeps it.
    if (const auto mark = tabs[index]->buttonNotification) mark->RemoveOneTimeNotification();
}

void ShopPopup::EnableTab(int index) {
    // The callback is taken out before it runs, so it runs once and may set a new one without that
    // being wiped.
    if (index == EGGS_TAB && isTutorialMode && onShopOpen) std::exchange(onShopOpen, {})();
    selectedTab = index;
    for (const Handle<ShopTab>& tab : tabs) {
        const bool selected = tab.Get() == tabs.at(index).Get();
        tab->tabButton->Owner().RequireComponent<UIImage>().picture = selected ? pressed : tab->unpressed;
        // The selected tab's button cannot be pressed again until another tab is chosen.
        tab->tabButton->interactable = !selected;
        tab->Owner().SetActive(selected);
    }
}

UnicornShopTab& ShopPopup::UnicornTab() {
    Initialize();
    return As<UnicornShopTab>(*tabs[EGGS_TAB]);
}

void ShopPopup::ShowNecessaryEggs(const std::vector<UnicornTypes>& kinds, AnimalLifeTypes lifeType, bool alwaysNotify) {
    UnicornTab().ShowNecessaryEggs(kinds, lifeType, alwaysNotify, UnicornShopTab::Scroll::AtOnce);
}

Object* ShopPopup::GetVivletTransform(UnicornTypes kind) {
    return UnicornTab().GetVivletTransform(kind);
}

Picture ShopPopup::GetAnimalThumbnail(UnicornTypes kind) {
    return UnicornTab().GetThumbnail(kind);
}

Picture ShopPopup::TryGetAvailableEggToBuy() {
    // The answer comes from the catalogue and the purse, not from the buttons, which are built when first needed.
    return As<UnicornShopTab>(*tabs[EGGS_TAB]).TryGetAvailableEggToBuy();
}

Picture ShopPopup::TryGetNotifiedShopTab() {
    // The badge may be asked for before the shop is built, so only the marks are set up here. The
    // first tab with a notice wins, eggs before dance items.
    InitializeBadges();
    for (const ShopTab* tab : tabs) {
        const auto mark = tab->buttonNotification;
        if (mark && mark->IsNotified()) return mark->NotificationSprite();
    }
    return {};
}

void ShopPopup::SetTutorialMode(bool on) {
    isTutorialMode = on;
    closeBtn->SetActive(!on);
    UnicornTab().SetTutorialMode(on);
}

void ShopPopup::SetTutorialVivletCallback(UnicornTypes kind, std::function<void()> callback) {
    UnicornTab().SetTutorialUnicorn(kind, std::move(callback));
}

// Outside tutorial mode the callback stays in place and runs at every call.
void ShopPopup::HandleShopOpened() const {
    // A copy, as the callback may replace itself.
    if (const auto callback = onShopOpen) callback();
}

void ShopPopup::DeliverItem(const MoveItemData& item) {
    SoundController::PlaySound(Sounds::Buy);
    // Unlocked before the popup is asked for, so the player has the item even if no popup can be
    // shown.
    item.Unlock();
    if (auto* popup = PopupsManager::TryShowPopup<RewardPopup>(Popups::DancingMinigameLevelSelect))
        popup->Init(item.Name(), FixStringForFormation(item.displayTitle));
}

void ShopPopup::PrepareReward(const RewardInfo& reward, std::function<void()> callback) {
    // The tab is turned to first, so that the reveal happens on a visible page.
    const int index = IsFormation(reward.itemName) ? FORMATIONS_TAB : MOVES_TAB;
    EnableTab(index);
    As<DanceShopTab>(*tabs[index]).ShowReward(reward.itemName, std::move(callback));
}

const MoveItemData* ShopPopup::TryGetLockedMoveItem(int level) const {
    // Moves are searched before formations, and the first match is the answer.
    for (const int index : {MOVES_TAB, FORMATIONS_TAB}) {
        if (const MoveItemData* item = As<DanceShopTab>(*tabs[index]).TryGetLockedItem(level)) return item;
    }
    return nullptr;
}

}  // namespace game::inline economy
