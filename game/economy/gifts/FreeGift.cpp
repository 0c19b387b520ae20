/*
 * Works out which gift waits from four saved values, hands it over once and records that. Load
 * reads the day number, the claim flag, the claim date and the reward; from the second day on it
 * draws a new reward if it finds neither a claim made today nor a gift still waiting. It saves the
 * outcome, so that later loads repeat it. Claim moves the day and date on, saves, and passes the
 * reward to Give, which sends it to the coins, the player data, the dress-up lists or the animals.
 */
#include "game/economy/gifts/FreeGift.h"

#include <algorithm>
#include <array>

#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "game/creatures/roster/AnimalController.h"
#include "game/economy/KindCatalogue.h"
#include "game/economy/coins/CoinsBar.h"
#include "game/frame/audio/SoundController.h"
#include "game/frame/progress/PlayerDataManager.h"
#include "game/looks/catalogue/DressUpDatabase.h"
#include "sdk/core/SavedData.h"

namespace game::inline economy {

namespace {

using enum ShopFreeRewardTypes;

constexpr std::string_view FREE_REWARD_DAY_KEY = "free_reward_day";
constexpr std::string_view FREE_REWARD_DATE_KEY = "free_reward_date";
constexpr std::string_view FREE_REWARD_CLAIM_KEY = "free_reward_claimed";
constexpr std::string_view FREE_REWARD_ASSIGNED = "LastUsedFreeReward";
constexpr std::string_view DATE_PATTERN = "MM/dd/yyyy HH:mm:ss";

constexpr int COIN_REWARD_AMOUNT = 10;
/// Of a hundred drawn gifts; the rest are sprays.
constexpr int BOOMBOX_SHARE = 5;
constexpr int COINS_SHARE = 20;

// One fixed item of clothing. The unlocked list of its category is read afresh at each question,
// so the answer follows unlocks made elsewhere.
struct Garment {
    bool IsUnlocked() const { return std::ranges::count(DressUpDatabase::LoadUnlockedItems(category), item) > 0; }
    bool IsWanted() const { return PlayerDataManager::DressUpSpawned() && !IsUnlocked(); }

    void Unlock() const {
        // Keeps the item from being listed twice.
        if (IsUnlocked()) return;
        std::vector<std::string> items = DressUpDatabase::LoadUnlockedItems(category);
        items.emplace_back(item);
        DressUpDatabase::SaveUnlockedItems(category, std::move(items));
    }

    DressUpCategoryType category;
    std::string_view item;
};

constexpr Garment FREE_GLASSES{DressUpCategoryType::Glasses, "Glasses_02"};
constexpr Garment FREE_CLOAK{DressUpCategoryType::Cloak, "Cloaks_04"};
constexpr std::array BOOMBOXES{BoomBox1, BoomBox2, BoomBox3};
constexpr std::array SPRAYS{HairSpray_Green,  HairSpray_Blue, HairSpray_Pink,
                            HairSpray_Orange, HairSpray_Red,  HairSpray_Yellow};

/// A gift that the player could not use yet becomes coins.
ShopFreeRewardTypes DrawReward(int day) {
    if (day == 2) return FREE_GLASSES.IsWanted() ? Glasses : Coins;
    if (day == 3) return Random::Pick(BOOMBOXES);
    if (day == 4) return FREE_CLOAK.IsWanted() ? Cloak : Coins;

    // Rolls 0 to 4 give a boombox and 5 to 24 coins. From 25 up it is a spray, or coins again
    // while hair colouring has not spawned.
    const int roll = Random::Range(0, 100);
    if (roll < BOOMBOX_SHARE) return Random::Pick(BOOMBOXES);
    if (roll < BOOMBOX_SHARE + COINS_SHARE || !PlayerDataManager::HairColoringSpawned()) return Coins;
    return Random::Pick(SPRAYS);
}

// With an AnimalController present the egg is spawned through it; otherwise just its data is
// created.
void GiveEgg() {
    SoundController::PlaySound(Sounds::Buy);
    if (!AnimalController::Instance())
        return AnimalController::CreateAnimalData(FreeGift::FirstGiftKind(), AnimalLifeTypes::Egg, true);
    AnimalController::SpawnAnimal(FreeGift::FirstGiftKind(), false, AnimalController::NEXT_FREE_SLOT, true);
}

void GiveSpray(HairColor color) {
    PlayerDataManager::SetColorSprayCount(color, PlayerDataManager::GetHairColorSprayCount(color) + 1);
}

void Give(ShopFreeRewardTypes reward) {
    switch (reward) {
        case None: return;
        case FreePegasi: return GiveEgg();
        case Glasses: return FREE_GLASSES.Unlock();
        case Cloak: return FREE_CLOAK.Unlock();
        case Coins: return CoinsBar::AddCoins(COIN_REWARD_AMOUNT);
        case HairSpray_Blue: return GiveSpray(HairColor::Blue);
        case HairSpray_Pink: return GiveSpray(HairColor::Pink);
        case HairSpray_Yellow: return GiveSpray(HairColor::Yellow);
        case HairSpray_Green: return GiveSpray(HairColor::Green);
        case HairSpray_Orange: return GiveSpray(HairColor::Orange);
        case HairSpray_Red: return GiveSpray(HairColor::Red);
        case BoomBox1: return PlayerDataManager::AddBoombox(BoomboxType::Flower);
        case BoomBox2: return PlayerDataManager::AddBoombox(BoomboxType::Fluffy);
        case BoomBox3: return PlayerDataManager::AddBoombox(BoomboxType::Unicorn);
    }
}

// A date that does not parse becomes DateTime::Min and so counts as before today, which leaves a
// new gift open.
bool LastClaimWasBeforeToday() {
    const auto last = DateTime::ParseExact(SavedData::GetString(FREE_REWARD_DATE_KEY), DATE_PATTERN);
    return last.value_or(DateTime::Min()).Date() < WallClock::Now().Date();
}

}  // namespace

UnicornTypes FreeGift::FirstGiftKind() {
    return KindCatalogue::KindFrom(UnicornUnlockType::FreeGift);
}

// Say the fifth gift was claimed yesterday: the day is 6 and the flag 1, but the date is old. The
// gift is then neither claimed nor waiting, so DrawReward(6) runs and Save stores its result with
// flag 0. The next Load finds it waiting and keeps it, so reloading does not draw again.
FreeGift FreeGift::Load() {
    FreeGift gift;
    gift.currentDay = std::max(1, SavedData::GetInt(FREE_REWARD_DAY_KEY, 1));
    const bool wasClaimed = SavedData::GetInt(FREE_REWARD_CLAIM_KEY) == 1;
    gift.isClaimed = gift.currentDay > 1 && wasClaimed && !LastClaimWasBeforeToday();

    const auto saved = static_cast<ShopFreeRewardTypes>(SavedData::GetInt(FREE_REWARD_ASSIGNED));
    // The range admits the saved numbers of real rewards, leaving out None and the egg's -1. The
    // egg needs no such check, as day 1 assigns it below.
    const bool isStillWaiting = !wasClaimed && saved > None && saved <= BoomBox3;
    if (gift.currentDay == 1) {
        gift.assignedReward = FreePegasi;
    } else {
        gift.assignedReward = gift.isClaimed || isStillWaiting ? saved : DrawReward(gift.currentDay);
    }
    gift.Save();
    return gift;
}

void FreeGift::Claim() {
    // Sets the flag and tests its old value in one step, so a second call on this object gives
    // nothing.
    if (std::exchange(isClaimed, true)) return;
    // The day moves on but assignedReward stays, so Reward() still names the gift just claimed.
    // The records are written before the gift is given.
    SavedData::SetInt(FREE_REWARD_DAY_KEY, ++currentDay);
    SavedData::SetString(FREE_REWARD_DATE_KEY, WallClock::Now().Format(DATE_PATTERN));
    Save();
    Give(assignedReward);
}

// Leaves out the day and date, which change in Claim alone; Load can therefore reopen a gift
// without touching the record of the last claim.
void FreeGift::Save() const {
    SavedData::SetInt(FREE_REWARD_CLAIM_KEY, isClaimed ? 1 : 0);
    SavedData::SetInt(FREE_REWARD_ASSIGNED, static_cast<int>(assignedReward));
}

}  // namespace game::inline economy
