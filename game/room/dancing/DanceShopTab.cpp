/*
 * Fills a shop tab with a row for each move in its data, and keeps the selected row, the preview
 * and the hint bubble in step. Initialize has to run before there are rows to use, so ShowReward
 * calls it itself. ShowReward then hands the won row to Reveal, a task that scrolls to it, unlocks
 * it and clears the selection, with pauses in between.
 */
#include "game/room/dancing/DanceShopTab.h"

#include "engine/ui/layout/Layout.h"
#include "game/frame/audio/SoundController.h"
#include "game/minigames/dancing/DanceUIParticle.h"
#include "game/room/dancing/DanceMinigameHint.h"
#include "game/room/dancing/MoveShopItem.h"
#include "game/room/dancing/ShopItemDisplay.h"

namespace game::inline room {

namespace {

constexpr float SCROLL_SECONDS_PER_UNIT = 0.0005f;
constexpr float UNLOCK_DELAY = 0.5f;
constexpr float SHOWING_TIME = 2;

}  // namespace

void DanceShopTab::Describe(Fields& fields) {
    ShopTab::Describe(fields);
    fields.Required("itemsData", itemsData);
    fields.Required("rowTemplate", rowTemplate);
    fields.Required("contentPanel", contentPanel);
    fields.Required("display", display);
    fields.Required("unlockItemEffect", unlockItemEffect);
    fields.Optional("unlockItemSound", unlockItemSound);
    fields.Optional("hintBubble", hintBubble);
}

void DanceShopTab::Initialize() {
    // A further call, such as the one from ShowReward, must not add the rows a second time.
    if (!shopItems.empty()) return;
    for (const MoveItemData& data : itemsData) {
        auto& row = Instantiate<MoveShopItem>(rowTemplate, &contentPanel->Owner());
        row.Init(data);
        Listen(row.OnBuyClick, [this] { ManageHint(false); });
        // Capturing the row by reference works beyond this loop, because it refers to the
        // instantiated component and not to a local copy.
        Listen(row.OnSelect, [this, &row] {
            SoundController::PlaySound(Sounds::ButtonClick);
            Select(&row);
            ManageHint(row.IsLockedReward());
        });
        shopItems.emplace_back(row);
    }
}

void DanceShopTab::RefreshTab() {
    for (const Handle<MoveShopItem>& row : shopItems) row->UpdateItem();
    ManageHint(false);
}

void DanceShopTab::Select(const MoveShopItem* row) {
    for (const Handle<MoveShopItem>& each : shopItems) each->SetSelected(row && each.Get() == row);
    if (row) display->Select(row->Data());
}

void DanceShopTab::ManageHint(bool show) {
    if (hintBubble) show ? hintBubble->PulsatePlay() : hintBubble->ResetHint();
}

const MoveItemData* DanceShopTab::TryGetLockedItem(int level) const {
    for (const MoveItemData& item : itemsData) {
        if (item.IsUnlockedInMinigame() && item.ribbonCount == level) return &item;
    }
    return nullptr;
}

void DanceShopTab::ShowReward(std::string_view itemName, std::function<void()> onComplete) {
    Initialize();
    Select(nullptr);
    Handle<MoveShopItem> won;
    for (MoveShopItem* row : shopItems) {
        row->UpdateItem();
        // This has to follow UpdateItem, which is what makes buying possible again on a refresh.
        row->DisableBuying();
        if (row->Data().Name() == itemName) won = row;
    }
    if (!won) return onComplete ? onComplete() : void();
    // The item may already be recorded as owned, but the reveal needs a row that starts out
    // locked.
    won->ForceLocked();
    // Two reveals at once would both move the panel, so an earlier one is stopped together with
    // its scrolling.
    StopAllTasks();
    Tween::CancelAll(Owner());
    Start(Reveal(won, std::move(onComplete)));
}

Task DanceShopTab::Reveal(Handle<MoveShopItem> row, std::function<void()> onComplete) {
    // Rows that were just created may not have been laid out yet, and the sums below read their
    // places.
    Layout::Rebuild();
    const float view = contentPanel->ParentRect().Size().y;
    const float from = contentPanel->AnchoredPosition().y;
    // Brings the row to the middle of the view, but not past the ends of the list. A row at -900,
    // a view of 400 and a content height of 1000 give 900 - 200 = 700, cut to 600; from 0 the
    // scroll then takes 0.3 seconds. Content shorter than the view goes to 0.
    const float to =
        Clamp(-row->Owner().LocalPosition().y - view / 2, 0.f, std::max(0.f, contentPanel->Height() - view));
    co_await Tween::Value(Owner(), from, to, std::abs(to - from) * SCROLL_SECONDS_PER_UNIT,
                          [panel = contentPanel](float y) { panel->SetAnchoredPosition({0, y}); });
    co_await Seconds(UNLOCK_DELAY);

    for (const auto& clip : unlockItemSound) SoundController::PlaySound(clip);
    unlockItemEffect->Play(row->Owner().Position());
    row->SetBought();
    Select(row);
    co_await Seconds(SHOWING_TIME);

    Select(nullptr);
    display->ResetDisplay();
    if (onComplete) onComplete();
}

}  // namespace game::inline room
