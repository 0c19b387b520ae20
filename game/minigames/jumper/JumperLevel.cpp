/*
 * Decides what a run is played for and saves that prize once it is won. Choose reads the saved
 * progress and fills in a JumperLevel, and AddGift later acts on its giftType and isCustom alone.
 * The prize moves the saved progress on, which in turn changes what the next Choose returns.
 */
#include "game/minigames/jumper/JumperLevel.h"

#include "game/frame/progress/PlayerDataManager.h"
#include "game/frame/progress/TempDataManager.h"
#include "game/frame/rooms/GiftList.h"
#include "game/frame/rooms/World.h"

namespace game::inline minigames {

namespace {

/// Two of the room's toys are never won here.
constexpr int TOY_LEVEL_COUNT = World::TOY_COUNT - 2;

/// Unlocking the egg clears its flag again, so the state must tell that it has been won already.
bool IsPortalEggOnOffer() {
    return !PlayerDataManager::SpawnedPortalLockedEgg() && PlayerDataManager::PortalState() != PortalStates::SpawnCoins;
}

void AddTune() {
    PlayerDataManager::AddTunes(1);
    TempDataManager::Get().areTuneGamesSet = false;
    // A portal that is not available yet stays so; a tune alone does not open it.
    if (PlayerDataManager::PortalState() != PortalStates::Unavailable)
        PlayerDataManager::SetPortalState(PortalStates::SpawnCoins);
}

void AddGiftBox(bool holdsCoins) {
    if (!GiftList::IsSaved()) return;
    const int toyIndex = GiftList::ToyGiftIndex();
    GiftList::Append({.type = holdsCoins ? GiftboxType::Coins : GiftboxType::ItemLevel,
                      .coinAmount = holdsCoins ? JumperLevel::COIN_AMOUNT : 0,
                      .giftIndex = static_cast<uint8_t>(toyIndex)});
    // A toy moves both the toy index and the level on, so the next run offers the next toy. Coins
    // change neither.
    if (!holdsCoins) {
        GiftList::SetToyGiftIndex(toyIndex + 1);
        PlayerDataManager::SetMinigameLevel(PlayerDataManager::MinigameLevel() + 1);
    }
    TempDataManager::Get().lastRoom = Scenes::Room;
}

}  // namespace

JumperLevel JumperLevel::Choose(JumperPresetTypes presetType, const JumperPresetData& preset) {
    JumperLevel level{.isPortal = presetType == JumperPresetTypes::Portal,
                      .number = PlayerDataManager::GetCurrentPresetJumperLevel(presetType)};
    // A tune comes before all else, even in the portal, and keeps the default distance of 120
    // rows.
    if (TempDataManager::Get().collectingTunesInMinigame) {
        level.giftType = JumperGiftType::Tune;
        return level;
    }
    if (level.isPortal && IsPortalEggOnOffer()) {
        level.giftType = JumperGiftType::PortalEgg;
    } else if (level.isPortal || level.number >= TOY_LEVEL_COUNT) {
        // Were TOY_LEVEL_COUNT 8, levels 0 to 7 would give toys and level 8 onwards coins. The
        // portal gives coins as soon as its egg is not on offer.
        level.isCustom = true;
        return level;
    }
    level.topRow = preset.LevelDistance(level.number);
    level.lastDistance = preset.LastLevelDistance();
    return level;
}

void JumperLevel::AddGift() const {
    switch (giftType) {
        case JumperGiftType::Gift: return AddGiftBox(isCustom);
        case JumperGiftType::Tune: return AddTune();
        case JumperGiftType::PortalEgg:
            PlayerDataManager::SetPortalState(PortalStates::SpawnTune);
            TempDataManager::Get().lastRoom = Scenes::Room;
    }
}

}  // namespace game::inline minigames
