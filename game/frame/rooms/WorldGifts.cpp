// The part of World that keeps the gift boxes and their records.

#include "engine/core/Log.h"
#include "game/frame/audio/SoundController.h"
#include "game/frame/progress/PlayerDataManager.h"
#include "game/frame/rooms/World.h"
#include "game/room/display/ItemsDisplay.h"

namespace game::inline frame {

namespace {

constexpr int COINS_IN_A_GIFT = 10;
constexpr float GIFT_X = -7;
constexpr float COIN_GIFT_Z = -4;
// A height, where the coin gift has a depth. The missing coordinate is worked out from the floor
// in both cases.
constexpr float CLOTHES_GIFT_Y = 1.5f;

Vec3 OnFloorAtDepth(float x, float z) {
    return {x, RoomRestrictions::GetYFromZ(z), z};
}

// The height is kept even when the depth is clamped. In the main room y 1.5 would need z 4.12, so
// the result is y 1.5 at z 3, a little above the floor line there.
Vec3 OnFloorAtHeight(float x, float y) {
    return {x, y, RoomRestrictions::GetZFromY(y)};
}

}  // namespace

void World::LoadGifts() {
    listGifts = GiftList::Load();
    for (GiftData& gift : listGifts.list) {
        // A saved number that matches no gift type gets no box, but its record stays in the list.
        if (EnumName(gift.type).empty()) continue;
        // Records hold only x and z, so the height is worked out anew from the floor.
        Vec3 position = OnFloorAtDepth(gift.x, gift.z);
        if (const Object* const place = itemsDisplay->GetDisplayItemByLevel(gift.giftIndex)) {
            if (gift.type == GiftboxType::ItemLevel) {
                position = ItemsDisplayBase::GiftPosition(*place);
                // The place is looked up by the old index and the index then renewed from the
                // place. The change reaches the save only with the next SaveGifts().
                gift.giftIndex = static_cast<uint8_t>(itemsDisplay->GetToyGiftIndexByItem(*place));
            } else if (gift.x == 0) {
                position = place->Position() + ItemsDisplayBase::GIFT_OFFSET;
            }
        }
        // This applies to boxes beside display items as well. One at y 2 comes down to 1.5 under
        // the default limit and takes the depth that belongs to that height.
        if (position.y > maxGiftY) position = OnFloorAtHeight(position.x, maxGiftY);

        if (gift.type == GiftboxType::DanceFloor && PlayerDataManager::IsDanceFloorSpawned()) {
            Log::Info("Not loading dance floor gift because dance floor object is already spawned");
            // The record stays without a box, so FindGift() and RemoveGift() cannot match it.
            continue;
        }
        CreateBox(gift, position);
    }
}

void World::CreateGift(GiftboxType type, Vec3 customPos, int coinAmount) {
    int giftIndex = GiftList::ToyGiftIndex() - 1;
    Vec3 position{0};
    switch (type) {
        case GiftboxType::ItemLevel: {
            const Object* const place = itemsDisplay->GetDisplayItemByLevel(giftIndex);
            // Nothing has been recorded yet, so a toy without a place leaves no trace, and no
            // sound is played.
            if (!place) return;
            position = ItemsDisplayBase::GiftPosition(*place);
            giftIndex = itemsDisplay->GetToyGiftIndexByItem(*place);
            break;
        }
        // Only x and y of the custom position count, as the depth follows from the height.
        case GiftboxType::DanceFloor: position = OnFloorAtHeight(customPos.x, customPos.y); break;
        case GiftboxType::MatchingMachine: position = matchingMachinePosition; break;
        case GiftboxType::ClothesRack:
        case GiftboxType::DressUp: position = OnFloorAtHeight(GIFT_X, CLOTHES_GIFT_Y); break;
        case GiftboxType::Coins:
            position = OnFloorAtDepth(GIFT_X, COIN_GIFT_Z);
            // TryCreateCoinRewardGift() reads this flag and adds no further box while it is set.
            GiftList::SetCoinGiftActive(true);
            break;
    }
    // The default of -1 becomes 10 for a coin box and 0 for other types. An amount that was passed
    // in, even 0, is kept.
    if (coinAmount == DEFAULT_AMOUNT) coinAmount = type == GiftboxType::Coins ? COINS_IN_A_GIFT : 0;

    listGifts.list.push_back({.x = position.x,
                              .z = position.z,
                              .type = type,
                              .coinAmount = coinAmount,
                              .giftIndex = static_cast<uint8_t>(giftIndex)});
    SaveGifts();
    // The record in the list itself is passed, because CreateBox() stores the box's handle in it.
    // A copy would leave the list without the box.
    CreateBox(listGifts.list.back(), position);
    SoundController::PlaySound(Sounds::GiftAppear);
    // Comes after the box exists, since GetRoomWidth() measures the list and its boxes.
    ExtendRoom();
}

void World::CreateBox(GiftData& gift, Vec3 position) {
    // One template serves for all gift types, so what a box holds is known only from its record.
    gift.box = Instantiate(templateGiftCoins, position, gameParent);
}

const GiftData* World::FindGift(const Object& box) const {
    const auto found = std::ranges::find_if(listGifts.list, [&](const GiftData& gift) { return gift.box == &box; });
    return found == listGifts.list.end() ? nullptr : &*found;
}

void World::RemoveGift(const Object& box) {
    // Records without a box never equal a real object's address, so they survive this.
    std::erase_if(listGifts.list, [&](const GiftData& gift) { return gift.box == &box; });
    SaveGifts();
}

}  // namespace game::inline frame
