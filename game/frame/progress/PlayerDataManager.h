#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "game/activities/NamingData.h"
#include "game/activities/PaletteLockType.h"
#include "game/economy/PortalStates.h"
#include "game/frame/RoomType.h"
#include "game/looks/HairColor.h"
#include "game/minigames/GamesList.h"
#include "game/minigames/dancefloor/BoomboxType.h"
#include "game/minigames/jumper/JumperPresetTypes.h"
#include "game/room/toys/ToyType.h"

namespace game::inline frame {

/// The player's lasting progress. It is loaded from the save store at first use, and every setter writes through.
/// What it holds in memory (see `PlayerProgress`) does not see changes that others make to the same keys.
class PlayerDataManager {
public:
    /// How the main room writes "LastTime" each second.
    static constexpr std::string_view LAST_TIME_PATTERN = "MM/dd/yyyy HH:mm:ss";

    // The portal and the minigames

    static PortalStates PortalState();
    static void SetPortalState(PortalStates state);
    static int MinigameLevel();
    static void SetMinigameLevel(int level);
    static int PortalMinigameLevel();
    static void SetPortalMinigameLevel(int level);
    /// While the portal offers a tune, the ordinary jumper too is played at the portal's level.
    static int GetCurrentPresetJumperLevel(JumperPresetTypes preset);
    static int UnlockedJumperPlatformTypes();
    static void SetUnlockedJumperPlatformTypes(int count);
    static int JumperHighScore();
    static void SetJumperHighScore(int score);
    static int PortalClosedTimes();
    static void SetPortalClosedTimes(int count);
    static bool SpawnedPortalLockedEgg();
    static void SetSpawnedPortalLockedEgg(bool spawned);
    static int TrophyLevel();
    static void SetTrophyLevel(int level);
    static bool IsGamePlayed(GamesList game);
    static void SetGameAsPlayed(GamesList game);

    // Tunes and boomboxes

    static int GetTunesCount();
    static void AddTunes(int count);
    /// Never stores less than 0.
    static void SetTunes(int count);
    /// The ids of the tunes that lie about to be collected.
    static const std::vector<int>& AvailableTunes();
    static void SetAvailableTunes(std::vector<int> tunes);
    static bool HasDrawingMiniGameTunes();
    static const std::vector<BoomboxType>& Boomboxes();
    static void SetBoomboxes(std::vector<BoomboxType> boomboxes);
    static void AddBoombox(BoomboxType boombox);

    // Creatures

    static AnimalLifeTypes GetAnimalLifeType(UnicornTypes kind);
    static void SetAnimalLifeType(UnicornTypes kind, AnimalLifeTypes stage);
    static bool AnimalExists(UnicornTypes kind) { return GetAnimalLifeType(kind) != AnimalLifeTypes::Null; }
    static bool IsAdult(UnicornTypes kind) { return GetAnimalLifeType(kind) == AnimalLifeTypes::Adult; }
    /// `None` counts as a kind that is not owned.
    static int GetAnimalsCount(AnimalLifeTypes stage);
    static void SetRoomForAnimal(UnicornTypes kind, RoomType room);
    /// By kind, or in the order that the player got them.
    static std::vector<UnicornTypes> GetAdultUnicorns(bool orderById = false);

    /// Who sleeps is remembered for this run only.
    static void AddSleepingVivlet(UnicornTypes kind);
    static void RemoveSleepingVivlet(UnicornTypes kind);
    static bool IsVivletAsleep(UnicornTypes kind);

    static std::optional<NamingData> TryGetNamingData(UnicornTypes kind);
    static void SetNamingData(UnicornTypes kind, const NamingData& data);
    static void DeleteNamingData(UnicornTypes kind);
    /// The favourite outfits of all other creatures.
    static std::vector<UnicornDressUpItem> GetSelectedDressUpItems(UnicornTypes except);

    // What has been opened

    static bool IsArcadeToyUnlocked(ToyType toy);
    static void UnlockArcadeToy(ToyType toy);
    static bool GetPictureLock(int index);
    static void SetPictureLock(int index, bool isLocked);
    static bool IsPaletteUnlocked(PaletteLockType palette);
    static void UnlockPalette(PaletteLockType palette);
    static bool TriedUnlockingPalette();
    static void SetTriedUnlockingPalette(bool tried);
    static bool IsDanceFloorSpawned();
    static void SetDanceFloorSpawned(bool spawned);
    static bool IsDanceFloorUnlocked();
    static void SetDanceFloorUnlocked(bool unlocked);
    static bool DressUpSpawned();
    static void SetDressUpSpawned(bool spawned);
    static bool HairColoringSpawned();
    static void SetHairColoringSpawned(bool spawned);
    static bool IsDressUpCategoryRolledOut(DressUpCategoryType category);
    static void RolledOutDressUpCategory(DressUpCategoryType category);

    // Hair colour

    static bool IsHairColoringOpenedForFirstTime();
    static void SetHairColoringOpenedForFirstTime(bool firstTime);
    static HairColor GetCurrentHairColorUnicorn(UnicornTypes kind);
    static void SaveHairColorUnicorn(UnicornTypes kind, HairColor color);
    static HairColor GetCurrentHairColorFairyGirl();
    static void SaveHairColorFairyGirl(HairColor color);
    static LockType GetHairColorLockType(HairColor spray);
    static void LockHairColorSpray(HairColor spray, LockType lock);
    static int GetHairColorSprayCount(HairColor spray);
    static void SetColorSprayCount(HairColor spray, int count);

    // The sound switches, which are preferences

    static bool IsMusicOn();
    static void SetMusicOn(bool on);
    static bool IsSfxOn();
    static void SetSfxOn(bool on);

    // Dates. One that was never saved is the earliest date.

    /// When the player was last in a room, as of the start of the run or the last call of the setter.
    static DateTime LastTime();
    static void SetLastTime(DateTime time);

    /// These two are known only after `LoadAndTryFixPortalCooldownTimes`.
    static DateTime PortalCooldownTime();
    static DateTime PortalCooldownStartTime();
    static void SetPortalCooldownTime(DateTime end);
    static void SetPortalCooldownStartTime(DateTime start);
    static void LoadAndTryFixPortalCooldownTimes(float maxSeconds);

    static DateTime GetEggStartHatchTime(int id);
    static void SetEggStartHatchTime(int id, DateTime start);
    static DateTime GetEggEndHatchTime(int id);
    static void SetEggEndHatchTime(int id, DateTime end);
    /// In minutes.
    static int GetEggSkipTime(int id);
    static void SetEggSkipTime(int id, int minutes);

    static bool GetBedSeatActive(int timerIndex, int bedType);
    static void SetBedSeatActive(int timerIndex, int bedType, bool isActive);
    static std::string GetBedStartTimeKey(int timerIndex, int bedType);
    static std::string GetBedEndTimeKey(int timerIndex, int bedType);
    static DateTime GetBedSeatStartTime(int timerIndex, int bedType);
    static void SetBedSeatStartTime(int timerIndex, int bedType, DateTime start);
    static DateTime GetBedSeatEndTime(int timerIndex, int bedType);
    static void SetBedSeatEndTime(int timerIndex, int bedType, DateTime end);
    static void TryFixBedDate(int timerIndex, int bedType, float maxSeconds);

    static bool SnowGlobeFirstTime();
    static void SetSnowGlobeFirstTime(bool firstTime);
    static bool SnowGlobeSecondTime();
    static void SetSnowGlobeSecondTime(bool secondTime);
    static std::optional<DateTime> TryGetSnowGlobeStartTime();
    static void SetSnowGlobeStartTime(DateTime start);
    static std::optional<DateTime> TryGetSnowStartTime();
    static void SetSnowStartTime(DateTime start);

private:
    struct Period {
        DateTime start;
        DateTime end;
    };

    /// Reads a timer and repairs it if an older version wrote it; nothing if this run has done so before.
    static std::optional<Period> LoadAndFixDate(const std::string& startKey, const std::string& endKey,
                                                float maxSeconds);
    /// Cuts a timer to its longest length if it is implausible and its day and month could have been mistaken.
    static void TryFixDate(Period& timer, DateTime lastTime, int maxMinutes);
};

}  // namespace game::inline frame
