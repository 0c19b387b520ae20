/*
 * Shows a wrapped box for a gift record held by World, pays the gift on a tap, then removes both
 * record and box. The box keeps no copy of its record: OnStarted and OnTouch look it up again
 * through RecordOf. OnTouch pays first and tears down after, so a payment that fails leaves box
 * and record in place for another tap. Tick grows the box from nothing and makes it breathe.
 */
#include "game/economy/gifts/Giftbox.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/economy/coins/PopupCoinsController.h"
#include "game/frame/audio/SoundController.h"
#include "game/frame/colliders/ScaleByZ.h"
#include "game/frame/progress/PlayerDataManager.h"
#include "game/frame/rooms/World.h"
#include "game/room/display/ItemsDisplay.h"
#include "game/ui/analytics/AnalyticsTracker.h"
#include "game/ui/effects/ParticlesPlayer.h"
#include "game/ui/popups/PopupsManager.h"
#include "sdk/core/SavedData.h"

namespace game::inline economy {

namespace {

// LookIndex picks children by number, up to 5, so a new wrapping needs this count and that switch
// changed together.
constexpr int LOOK_COUNT = 6;
/// The share by which a box swells, once a second.
constexpr float BREATH = 0.08f;
/// From its foot.
constexpr Vec3 MIDDLE{0, 1, 0};

int LookIndex(GiftboxType type) {
    switch (type) {
        case GiftboxType::Coins: return 0;
        case GiftboxType::ItemLevel: return Random::Cosmetic().Range(1, 3);
        case GiftboxType::MatchingMachine:
        case GiftboxType::DanceFloor: return 3;
        case GiftboxType::ClothesRack: return 4;
        case GiftboxType::DressUp: return 5;
    }
    return 0;
}

// Null when there is no World, or when it finds no record for this box, so callers must check.
const GiftData* RecordOf(const Object& box) {
    return World::Instance() ? World::Instance()->FindGift(box) : nullptr;
}

}  // namespace

void Giftbox::Describe(Fields& fields) {
    fields.Required("looks", looks);
    fields.Optional("scaleByZ", scaleByZ);
    fields.Optional("scaleSmoothTime", scaleSmoothTime);
}

void Giftbox::Validate() {
    if (looks->ChildCount() != LOOK_COUNT) throw std::runtime_error("a gift box needs six looks");
}

// The scale starts at zero so that Tick can grow it to full size. The multiplier is read here,
// before Tick first overwrites it.
void Giftbox::OnCreated() {
    Owner().SetLocalScale(0);
    if (scaleByZ) startZScale = scaleByZ->scaleMultiplier;
}

void Giftbox::OnStarted() {
    const GiftData* const gift = RecordOf(Owner());
    looks->Child(gift ? LookIndex(gift->type) : 0).SetActive(true);
    BurstStars();
}

void Giftbox::Tick() {
    scale = SmoothDamp(scale, 1.f, scaleVelocity, scaleSmoothTime);
    Owner().SetLocalScale(scale);

    // The sine becomes a share from 0 to 1: at 0.25 s it is 0, at 0.75 s it is 1 and the
    // multiplier is 1.08 times its start. Working from startZScale keeps the swell from piling up
    // frame by frame.
    const float swell = (std::sin(2 * PI * static_cast<float>(Time::Now() - 0.5)) + 1) / 2;
    if (scaleByZ) scaleByZ->scaleMultiplier = startZScale * (1 + BREATH * swell);
}

void Giftbox::OnTouch(const SharedTouch&) {
    const GiftData* const gift = RecordOf(Owner());
    if (!gift) return;
    World& world = *World::Instance();
    // Paying may add to the list, so it gets a copy of the record.
    if (!TryPay(GiftData(*gift), world)) return;

    world.RemoveGift(Owner());
    SoundController::PlaySound(Sounds::BoxOpen);
    BurstStars();
    Owner().Destroy();
    world.ExtendRoom();
}

bool Giftbox::TryPay(const GiftData& gift, World& world) const {
    switch (gift.type) {
        case GiftboxType::Coins: {
            auto* const popup = PopupsManager::TryShowPopup<PopupCoinsController>(Popups::BonusCoins);
            if (!popup) return false;
            popup->Init(gift.coinAmount, Owner().Position());
            // The coin gift is marked inactive only once its popup is up.
            GiftList::SetCoinGiftActive(false);
            return true;
        }
        case GiftboxType::ItemLevel:
            world.ItemsDisplay()->UnlockItem(gift.giftIndex);
            // The index counts from zero, the report from one: index 4 is sent as "5".
            AnalyticsTracker::TrackToy(std::to_string(gift.giftIndex + 1));
            return true;
        case GiftboxType::MatchingMachine:
            world.PlaceMatchingMachine({gift.x, RoomRestrictions::GetYFromZ(gift.z), gift.z});
            return true;
        case GiftboxType::ClothesRack: SavedData::SetInt("ClothesRackOwned", 1); return true;
        case GiftboxType::DanceFloor: PlayerDataManager::SetDanceFloorSpawned(true); return true;
        case GiftboxType::DressUp: break;
    }
    return false;
}

void Giftbox::BurstStars() const {
    ParticlesPlayer::PlayParticlesSimple(BaseRoomController::TemplateStarExplode(), Owner().Position() + MIDDLE,
                                         nullptr, true);
}

}  // namespace game::inline economy
