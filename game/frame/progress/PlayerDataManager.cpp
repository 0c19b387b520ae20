/*
 * Gives the rest of the game typed access to the player's progress, along three routes. Values
 * with an entry in `PlayerProgress` are read from memory and changed through the entry's `Set`.
 * Others go straight to the save store at each call, under keys joined from the constants below
 * and the names of enumerators. The sound switches are held in memory and written to the
 * preferences. Sleeping creatures are kept in memory alone.
 */
#include "game/frame/progress/PlayerDataManager.h"

#include <algorithm>

#include "engine/platform/Preferences.h"
#include "game/frame/progress/PlayerProgress.h"

namespace game::inline frame {

namespace {

// These strings are part of the keys in existing saves. Changing one makes the values stored under
// it unreachable.
constexpr std::string_view ROOM_KEY = "_room";
constexpr std::string_view HC_OPEN_FIRST_TIME_KEY = "HC_Opened";
// This prefix is shared by the creatures' hair colours and the locks of the sprays, and the fixed
// keys around it begin with it, too. Only the names that follow keep the entries apart, so no
// `UnicornTypes` member may have the name of a `HairColor` member, nor be called "Opened" or
// "FairyGirl".
constexpr std::string_view HC_SAVE_KEY = "HC_";
constexpr std::string_view HC_COUNT_KEY = "HC_Count";
constexpr std::string_view HC_FAIRY_KEY = "HC_FairyGirl";
constexpr std::string_view NAMING_SAVE_KEY = "Naming";
constexpr std::string_view ROLLED_OUT_KEY = "DressUp_RolledOut_";
constexpr std::string_view PLAYED_KEY = "_isPlayed";
constexpr std::string_view UNLOCKED_KEY = "_u";

PlayerProgress& Progress() {
    return PlayerProgress::Get();
}

// Joins prefix, member name and suffix without separators: an empty prefix, a member named Ball
// and "_u" give "Ball_u". Renaming an enumerator therefore changes its key.
template <NamedEnum E>
std::string Key(std::string_view prefix, E member, std::string_view suffix = {}) {
    return fmt::format("{}{}{}", prefix, EnumName(member), suffix);
}

/// A saved number that is no member reads as the first one.
template <NamedEnum E>
E GetEnum(std::string_view key) {
    return EnumFromInt<E>(SavedData::GetInt(key)).value_or(E());
}

// Stores the number and not the name, so reordering the enumerators would give old saves another
// meaning.
template <NamedEnum E>
void SetEnum(std::string_view key, E value) {
    SavedData::SetInt(key, static_cast<int>(value));
}

}  // namespace

PortalStates PlayerDataManager::PortalState() {
    return Progress().portalState.Get();
}

void PlayerDataManager::SetPortalState(PortalStates state) {
    Progress().portalState.Set(state);
}

int PlayerDataManager::MinigameLevel() {
    return Progress().minigameLevel.Get();
}

void PlayerDataManager::SetMinigameLevel(int level) {
    Progress().minigameLevel.Set(level);
}

int PlayerDataManager::PortalMinigameLevel() {
    return Progress().portalMinigameLevel.Get();
}

void PlayerDataManager::SetPortalMinigameLevel(int level) {
    Progress().portalMinigameLevel.Set(level);
}

// With an ordinary level of 9 and a portal level of 4, the portal preset gets 4. Any other preset
// gets 4 in the state `SpawnTune` and 9 otherwise.
int PlayerDataManager::GetCurrentPresetJumperLevel(JumperPresetTypes preset) {
    const bool atPortalLevel = preset == JumperPresetTypes::Portal || PortalState() == PortalStates::SpawnTune;
    return atPortalLevel ? PortalMinigameLevel() : MinigameLevel();
}

int PlayerDataManager::UnlockedJumperPlatformTypes() {
    return Progress().unlockedJumperPlatformTypes.Get();
}

void PlayerDataManager::SetUnlockedJumperPlatformTypes(int count) {
    Progress().unlockedJumperPlatformTypes.Set(count);
}

int PlayerDataManager::JumperHighScore() {
    return Progress().jumperHighScore.Get();
}

void PlayerDataManager::SetJumperHighScore(int score) {
    Progress().jumperHighScore.Set(score);
}

int PlayerDataManager::PortalClosedTimes() {
    return Progress().portalClosedTimes.Get();
}

void PlayerDataManager::SetPortalClosedTimes(int count) {
    Progress().portalClosedTimes.Set(count);
}

bool PlayerDataManager::SpawnedPortalLockedEgg() {
    return Progress().spawnedPortalLockedEgg.Get();
}

void PlayerDataManager::SetSpawnedPortalLockedEgg(bool spawned) {
    Progress().spawnedPortalLockedEgg.Set(spawned);
}

int PlayerDataManager::TrophyLevel() {
    return Progress().trophieLevel.Get();
}

void PlayerDataManager::SetTrophyLevel(int level) {
    Progress().trophieLevel.Set(level);
}

bool PlayerDataManager::IsGamePlayed(GamesList game) {
    return SavedDataHelper::GetBool(Key("", game, PLAYED_KEY));
}

// Goes one way: no method of this class clears the mark again.
void PlayerDataManager::SetGameAsPlayed(GamesList game) {
    SavedDataHelper::SetBool(Key("", game, PLAYED_KEY), true);
}

int PlayerDataManager::GetTunesCount() {
    return Progress().tunesWallet.Get();
}

void PlayerDataManager::AddTunes(int count) {
    Progress().tunesWallet.Set(GetTunesCount() + count);
}

void PlayerDataManager::SetTunes(int count) {
    // A count of -2 is stored as 0, so a caller may pass the result of a subtraction.
    Progress().tunesWallet.Set(std::max(count, 0));
}

// Refers to the list in memory. To change it, copy it and pass the copy to the setter, which
// replaces the whole list.
const std::vector<int>& PlayerDataManager::AvailableTunes() {
    return Progress().availableTunes.Get();
}

void PlayerDataManager::SetAvailableTunes(std::vector<int> tunes) {
    Progress().availableTunes.Set(std::move(tunes));
}

bool PlayerDataManager::HasDrawingMiniGameTunes() {
    return !Progress().availableDrawingTunes.Get().empty();
}

const std::vector<BoomboxType>& PlayerDataManager::Boomboxes() {
    return Progress().boomboxes.Get();
}

void PlayerDataManager::SetBoomboxes(std::vector<BoomboxType> boomboxes) {
    Progress().boomboxes.Set(std::move(boomboxes));
}

void PlayerDataManager::AddBoombox(BoomboxType boombox) {
    // Works on a copy so that the change goes through `SetBoomboxes` and is saved. Duplicates are
    // kept: adding a type twice lists it twice.
    std::vector<BoomboxType> boomboxes = Boomboxes();
    boomboxes.push_back(boombox);
    SetBoomboxes(std::move(boomboxes));
}

AnimalLifeTypes PlayerDataManager::GetAnimalLifeType(UnicornTypes kind) {
    const auto& stages = Progress().animalLifeTypes;
    // A kind without an entry reads as `Null`, so `AnimalExists` is false for it.
    return stages.contains(kind) ? stages.at(kind).Get() : AnimalLifeTypes::Null;
}

void PlayerDataManager::SetAnimalLifeType(UnicornTypes kind, AnimalLifeTypes stage) {
    // Unlike the getter, this needs the kind to have an entry already, because `at` does not add
    // one.
    Progress().animalLifeTypes.at(kind).Set(stage);
}

int PlayerDataManager::GetAnimalsCount(AnimalLifeTypes stage) {
    // Compares the stage held in each entry of the map. Entries of `Adult`, `Adult` and `Null`
    // give 2 for `Adult` and 1 for `Null`.
    return static_cast<int>(
        std::ranges::count(Progress().animalLifeTypes, stage, [](const auto& entry) { return entry.second.Get(); }));
}

void PlayerDataManager::SetRoomForAnimal(UnicornTypes kind, RoomType room) {
    SetEnum(KindKey(kind, ROOM_KEY), room);
}

std::vector<UnicornTypes> PlayerDataManager::GetAdultUnicorns(bool orderById) {
    std::vector<UnicornTypes> adults = AllKinds();
    // The filter keeps the order of `AllKinds`, which is the result if no sorting is asked for.
    std::erase_if(adults, [](UnicornTypes kind) { return GetAnimalLifeType(kind) != AnimalLifeTypes::Adult; });
    if (orderById) {
        // Sorts by the number saved for each kind. The sort is stable, so equal numbers stay in
        // the order of kinds: 5, 2, 2 come out as the second, the third and then the first.
        std::ranges::stable_sort(adults, {},
                                 [](UnicornTypes kind) { return SavedData::GetInt(KindKey(kind, "Number")); });
    }
    return adults;
}

void PlayerDataManager::AddSleepingVivlet(UnicornTypes kind) {
    Progress().sleepingVivlets.insert(kind);
}

void PlayerDataManager::RemoveSleepingVivlet(UnicornTypes kind) {
    Progress().sleepingVivlets.erase(kind);
}

bool PlayerDataManager::IsVivletAsleep(UnicornTypes kind) {
    return Progress().sleepingVivlets.contains(kind);
}

std::optional<NamingData> PlayerDataManager::TryGetNamingData(UnicornTypes kind) {
    // Parses the stored JSON at each call, so a loop over the kinds, as in
    // `GetSelectedDressUpItems`, parses one record per kind.
    return Json::Read<NamingData>(SavedData::GetJSON(Key(NAMING_SAVE_KEY, kind)));
}

void PlayerDataManager::SetNamingData(UnicornTypes kind, const NamingData& data) {
    SavedDataHelper::SetAsJson(Key(NAMING_SAVE_KEY, kind), data);
}

void PlayerDataManager::DeleteNamingData(UnicornTypes kind) {
    SavedData::DeleteKey(Key(NAMING_SAVE_KEY, kind));
}

std::vector<UnicornDressUpItem> PlayerDataManager::GetSelectedDressUpItems(UnicornTypes except) {
    std::vector<UnicornDressUpItem> items;
    for (const UnicornTypes kind : AllKinds()) {
        const auto naming = TryGetNamingData(kind);
        // `naming` is tested before it is dereferenced, as a kind may have no record. The list
        // follows the order of kinds, and an outfit chosen by two creatures appears twice.
        if (kind != except && naming && naming->dressUp != UnicornDressUpItem::None) items.push_back(naming->dressUp);
    }
    return items;
}

bool PlayerDataManager::IsArcadeToyUnlocked(ToyType toy) {
    // Exactly 1 means unlocked; any other number counts as locked.
    return SavedData::GetInt(Key("", toy, UNLOCKED_KEY)) == 1;
}

void PlayerDataManager::UnlockArcadeToy(ToyType toy) {
    SavedData::SetInt(Key("", toy, UNLOCKED_KEY), 1);
}

bool PlayerDataManager::GetPictureLock(int index) {
    // The fallback is `true`, so a picture that was never saved is locked.
    return SavedDataHelper::GetBool(SaveKey(SavedDataKeys::PictureLocks, index), true);
}

void PlayerDataManager::SetPictureLock(int index, bool isLocked) {
    SavedDataHelper::SetBool(SaveKey(SavedDataKeys::PictureLocks, index), isLocked);
}

bool PlayerDataManager::IsPaletteUnlocked(PaletteLockType palette) {
    // The key is the bare name of the enumerator, without a prefix, so a new palette must not take
    // a name that is already a key in the store.
    return SavedDataHelper::GetBool(EnumName(palette));
}

void PlayerDataManager::UnlockPalette(PaletteLockType palette) {
    SavedDataHelper::SetBool(EnumName(palette), true);
}

bool PlayerDataManager::TriedUnlockingPalette() {
    return SavedDataHelper::GetBool(SaveKey(SavedDataKeys::TriedUnlockingColorPalette));
}

void PlayerDataManager::SetTriedUnlockingPalette(bool tried) {
    SavedDataHelper::SetBool(SaveKey(SavedDataKeys::TriedUnlockingColorPalette), tried);
}

bool PlayerDataManager::IsDanceFloorSpawned() {
    return Progress().isDanceFloorSpawned.Get();
}

void PlayerDataManager::SetDanceFloorSpawned(bool spawned) {
    Progress().isDanceFloorSpawned.Set(spawned);
}

// Separate from the spawned flag: setting one leaves the other as it was.
bool PlayerDataManager::IsDanceFloorUnlocked() {
    return SavedDataHelper::GetBool(SaveKey(SavedDataKeys::DanceFloorUnlocked));
}

void PlayerDataManager::SetDanceFloorUnlocked(bool unlocked) {
    SavedDataHelper::SetBool(SaveKey(SavedDataKeys::DanceFloorUnlocked), unlocked);
}

bool PlayerDataManager::DressUpSpawned() {
    return Progress().isDressUpSpawned.Get();
}

void PlayerDataManager::SetDressUpSpawned(bool spawned) {
    Progress().isDressUpSpawned.Set(spawned);
}

bool PlayerDataManager::HairColoringSpawned() {
    return Progress().isHairColoringSpawned.Get();
}

void PlayerDataManager::SetHairColoringSpawned(bool spawned) {
    Progress().isHairColoringSpawned.Set(spawned);
}

bool PlayerDataManager::IsDressUpCategoryRolledOut(DressUpCategoryType category) {
    return SavedDataHelper::GetBool(Key(ROLLED_OUT_KEY, category));
}

void PlayerDataManager::RolledOutDressUpCategory(DressUpCategoryType category) {
    SavedDataHelper::SetBool(Key(ROLLED_OUT_KEY, category), true);
}

// The stored value has the opposite sense, namely that the screen has been opened, so 0 means it
// is still the first time. The setter negates for this reason: passing false stores true, and this
// then returns false.
bool PlayerDataManager::IsHairColoringOpenedForFirstTime() {
    return SavedData::GetInt(HC_OPEN_FIRST_TIME_KEY) == 0;
}

void PlayerDataManager::SetHairColoringOpenedForFirstTime(bool firstTime) {
    SavedDataHelper::SetBool(HC_OPEN_FIRST_TIME_KEY, !firstTime);
}

HairColor PlayerDataManager::GetCurrentHairColorUnicorn(UnicornTypes kind) {
    return GetEnum<HairColor>(Key(HC_SAVE_KEY, kind));
}

void PlayerDataManager::SaveHairColorUnicorn(UnicornTypes kind, HairColor color) {
    SetEnum(Key(HC_SAVE_KEY, kind), color);
}

HairColor PlayerDataManager::GetCurrentHairColorFairyGirl() {
    return GetEnum<HairColor>(HC_FAIRY_KEY);
}

void PlayerDataManager::SaveHairColorFairyGirl(HairColor color) {
    SetEnum(HC_FAIRY_KEY, color);
}

// A number that matches no `LockType` reads as the first member, through `GetEnum`.
LockType PlayerDataManager::GetHairColorLockType(HairColor spray) {
    return GetEnum<LockType>(Key(HC_SAVE_KEY, spray));
}

void PlayerDataManager::LockHairColorSpray(HairColor spray, LockType lock) {
    SetEnum(Key(HC_SAVE_KEY, spray), lock);
}

int PlayerDataManager::GetHairColorSprayCount(HairColor spray) {
    // The floor is applied on reading, while the setter stores the count as given: a stored -1
    // reads as 0.
    return std::max(SavedData::GetInt(Key(HC_COUNT_KEY, spray)), 0);
}

void PlayerDataManager::SetColorSprayCount(HairColor spray, int count) {
    SavedData::SetInt(Key(HC_COUNT_KEY, spray), count);
}

bool PlayerDataManager::IsMusicOn() {
    return Progress().isMusicOn;
}

void PlayerDataManager::SetMusicOn(bool on) {
    // `isMusicOn` is a plain field, not an entry that saves itself, so both writes are needed: the
    // first for `IsMusicOn` in this run, the second to keep the choice, as 1 or 0.
    Progress().isMusicOn = on;
    Preferences::SetInt("Music", on);
}

bool PlayerDataManager::IsSfxOn() {
    return Progress().isSfxOn;
}

void PlayerDataManager::SetSfxOn(bool on) {
    // Needs both writes for the same reason as the music switch.
    Progress().isSfxOn = on;
    Preferences::SetInt("SFX", on);
}

bool PlayerDataManager::SnowGlobeFirstTime() {
    // A save without this key counts as the first time, until a caller stores false.
    return SavedDataHelper::GetBool(SaveKey(SavedDataKeys::SnowGlobeFirstTime), true);
}

void PlayerDataManager::SetSnowGlobeFirstTime(bool firstTime) {
    SavedDataHelper::SetBool(SaveKey(SavedDataKeys::SnowGlobeFirstTime), firstTime);
}

bool PlayerDataManager::SnowGlobeSecondTime() {
    return SavedDataHelper::GetBool(SaveKey(SavedDataKeys::SnowGlobeSecondTime));
}

// Independent of the flag for the first time. Neither setter changes the other flag, so the caller
// has to move from one to the next.
void PlayerDataManager::SetSnowGlobeSecondTime(bool secondTime) {
    SavedDataHelper::SetBool(SaveKey(SavedDataKeys::SnowGlobeSecondTime), secondTime);
}

}  // namespace game::inline frame
