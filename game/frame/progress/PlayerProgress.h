/*
 * Keeps the player's progress in memory and mirrors it to the save store. A Remembered field reads
 * its key once, when it is made, and from then on answers from memory; changes go through Set,
 * which updates both. The key is the spelling of a SavedDataKeys member, built by SaveKey, or
 * plain text. The music flags and the dates of PlayerProgress are plain values, so assigning to
 * them saves nothing by itself.
 */
#pragma once

#include <map>
#include <set>

#include "game/frame/progress/PlayerDataManager.h"
#include "game/frame/progress/SavedDataHelper.h"

namespace game::inline frame {

/// The names of these members are save keys, or their stems. The order matters too: see `BedSeatActiveKey`.
BOOST_DEFINE_ENUM_CLASS(SavedDataKeys, Portal, MinigameLevel, JumperPlatforms, PortalMinigameLevel, PortalCooldownTime,
                        PortalCooldownStartTime, AvailableTunes, SpawnedPortalLockedEgg, CollectedJumperPortalTune,
                        CollectedBasketballPortalTune, trophieLevel, PortalClosedTimes, PictureLocks,
                        AvailableDrawingTunes, LastTime, JumperHighscoreV2, Egg, EggStart, BedSeatStart, BedSeat,
                        EggSkipMinutes, EggRewardAnimalData, Boomboxes, PaletteLocks, TriedUnlockingColorPalette,
                        DressUpSpawned, DanceFloorSpawned, HairColoringSpawned, SnowGlobeFirstTime, SnowGlobeSecondTime,
                        SnowGlobeStartTime, SnowStartTime, DanceFloorUnlocked)

/// A key's name with any numbers run on.
template <class... Numbers>
std::string SaveKey(SavedDataKeys stem, Numbers... numbers) {
    // The numbers follow without a separator: BedSeat with 2 and 1 gives "BedSeat21". So 1 and 12
    // make the same key as 11 and 2.
    return (std::string(EnumName(stem)) + ... + std::to_string(numbers));
}

/// A number, truth value, enum or list that is read from the save store once and written back on every change.
template <class T>
class Remembered {
public:
    explicit Remembered(SavedDataKeys key) : Remembered(SaveKey(key)) {}

    explicit Remembered(std::string savedAs, T fallback = {}) : key(std::move(savedAs)) {
        if constexpr (std::is_class_v<T>) {
            value = SavedDataHelper::GetFromJson<T>(key);
        } else if constexpr (std::is_same_v<T, bool>) {
            value = SavedDataHelper::GetBool(key, fallback);
        } else {
            // Enums are kept by number, so renumbering the members of a saved enum changes what
            // existing saves mean.
            value = static_cast<T>(SavedData::GetInt(key, static_cast<int>(fallback)));
        }
    }

    // Const, so a list is changed by editing a copy and handing it to Set, which also saves it.
    const T& Get() const { return value; }

    void Set(T newValue) {
        value = std::move(newValue);
        if constexpr (std::is_class_v<T>) {
            SavedDataHelper::SetAsJson(key, value);
        } else {
            // A truth value goes in as 1 or 0, and GetBool reads anything above 0 as true.
            SavedData::SetInt(key, static_cast<int>(value));
        }
    }

private:
    std::string key;
    T value;
};

/// What `PlayerDataManager` holds in memory; making it loads it.
struct PlayerProgress {
    PlayerProgress();

    static PlayerProgress& Get() { return Global<PlayerProgress>(); }

    Remembered<PortalStates> portalState{SavedDataKeys::Portal};
    Remembered<int> minigameLevel{SavedDataKeys::MinigameLevel};
    Remembered<int> portalMinigameLevel{SavedDataKeys::PortalMinigameLevel};
    Remembered<int> unlockedJumperPlatformTypes{SavedDataKeys::JumperPlatforms};
    Remembered<int> jumperHighScore{SavedDataKeys::JumperHighscoreV2};
    Remembered<int> portalClosedTimes{SavedDataKeys::PortalClosedTimes};
    Remembered<int> trophieLevel{SavedDataKeys::trophieLevel};
    Remembered<bool> spawnedPortalLockedEgg{SavedDataKeys::SpawnedPortalLockedEgg};
    Remembered<std::vector<int>> availableTunes{SavedDataKeys::AvailableTunes};
    Remembered<std::vector<int>> availableDrawingTunes{SavedDataKeys::AvailableDrawingTunes};
    Remembered<std::vector<BoomboxType>> boomboxes{SavedDataKeys::Boomboxes};
    Remembered<int> tunesWallet{"TunesRemaining"};
    Remembered<bool> isDressUpSpawned{SavedDataKeys::DressUpSpawned};
    Remembered<bool> isDanceFloorSpawned{SavedDataKeys::DanceFloorSpawned};
    Remembered<bool> isHairColoringSpawned{SavedDataKeys::HairColoringSpawned};
    // The constructor adds an entry for each listed kind, saved under the kind's bare name, with
    // Null where nothing is saved.
    std::map<UnicornTypes, Remembered<AnimalLifeTypes>> animalLifeTypes;
    // This and the next flag come from the preferences, not the save store, and a missing entry
    // counts as on.
    bool isMusicOn;
    bool isSfxOn;

    DateTime lastTime;
    DateTime portalCooldownTime;
    DateTime portalCooldownStartTime;

    // For this run only.
    std::set<std::string> fixedDataKeysInThisSession;
    std::set<UnicornTypes> sleepingVivlets;
};

}  // namespace game::inline frame
