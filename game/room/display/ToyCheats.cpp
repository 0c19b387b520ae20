/*
 * Connects developer commands to the main room's display. The unlocking commands change the saved
 * keys or the display's unlockAll flag, then call UpdateGifts, which shows the toys before it has
 * the world extend the room.
 */
#include "game/room/display/ToyCheats.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "game/frame/rooms/World.h"
#include "sdk/core/SavedData.h"

namespace game::inline room {

void ToyCheats::Describe(Fields& fields) {
    fields.Optional("itemsDisplay", itemsDisplay);
    fields.Method("UnlockNextGift", [this] { UnlockNextGift(); });
    fields.Method("UnlockAllGifts", [this] { UnlockAllGifts(); });
    fields.Method("UpdateGifts", [this] { UpdateGifts(); });
    fields.Method("DeleteData", [this] { DeleteData(); });
}

void ToyCheats::OnStarted() {
    // A display set in content takes precedence over the search.
    if (!itemsDisplay) itemsDisplay = Object::FindComponent<ItemsDisplayMainRoom>();
    if (!itemsDisplay) Log::Error("Items display not found");
}

void ToyCheats::UnlockNextGift() {
    if (!itemsDisplay) return;
    // The counter advances even if the level was already unlocked, so such a call reveals nothing
    // new.
    SavedData::SetInt(ItemsDisplayBase::UnlockKey(currentGift++), 1);
    UpdateGifts();
}

void ToyCheats::UnlockAllGifts() {
    if (!itemsDisplay) return;
    // The flag lives in the display and no key is written.
    itemsDisplay->unlockAll = true;
    UpdateGifts();
}

void ToyCheats::UpdateGifts() {
    if (!itemsDisplay) return;
    itemsDisplay->DisplayItems();
    if (World::Instance()) World::Instance()->ExtendRoom();
}

void ToyCheats::DeleteData() {
    World::ClearData();
}

}  // namespace game::inline room
