/*
 * Reads and writes the saved dates of the portal, the eggs, the beds and the snow. The last time
 * and the portal's cooldown are also held in `PlayerProgress`, so their getters read memory and
 * their setters update both places; the other dates go to the store at each call. The portal and
 * bed timers can be repaired: `LoadAndFixDate` reads a start and an end, lets `TryFixDate` judge
 * them, and the caller writes the result back. That judgement uses `LastTime`, so a call of
 * `SetLastTime` before the repair changes what counts as plausible.
 */
#include "game/frame/progress/PlayerDataManager.h"

#include "engine/core/WallClock.h"
#include "game/frame/progress/PlayerProgress.h"

namespace game::inline frame {

namespace {

/// A day of the month from here on cannot have been mistaken for a month.
constexpr int MONTHS_TO_DAYS_THRESHOLD = 13;

/// Saves carry these odd keys: the seat's index counts on through the names after "BedSeat".
std::string BedSeatActiveKey(int timerIndex, int bedType) {
    // Index 0 is `BedSeat` itself and index 1 the enumerator after it, so seat 0 of bed type 2 has
    // the key "BedSeatActive2". Moving or renaming these enumerators would cut existing saves off
    // from their values.
    const auto stem = static_cast<SavedDataKeys>(static_cast<int>(SavedDataKeys::BedSeat) + timerIndex);
    return fmt::format("{}Active{}", EnumName(stem), bedType);
}

std::optional<DateTime> FindDate(SavedDataKeys key) {
    // Asked first because a plain read gives the earliest date for a missing key, which a caller
    // could not tell from a saved one.
    if (!SavedData::HasKey(SaveKey(key))) return std::nullopt;
    return SavedDataHelper::GetDateTime(SaveKey(key));
}

}  // namespace

DateTime PlayerDataManager::LastTime() {
    return PlayerProgress::Get().lastTime;
}

void PlayerDataManager::SetLastTime(DateTime time) {
    PlayerProgress::Get().lastTime = time;
    SavedDataHelper::SetDateTime(SaveKey(SavedDataKeys::LastTime), time);
}

DateTime PlayerDataManager::PortalCooldownTime() {
    return PlayerProgress::Get().portalCooldownTime;
}

void PlayerDataManager::SetPortalCooldownTime(DateTime end) {
    PlayerProgress::Get().portalCooldownTime = end;
    SavedDataHelper::SetDateTime(SaveKey(SavedDataKeys::PortalCooldownTime), end);
}

DateTime PlayerDataManager::PortalCooldownStartTime() {
    return PlayerProgress::Get().portalCooldownStartTime;
}

void PlayerDataManager::SetPortalCooldownStartTime(DateTime start) {
    PlayerProgress::Get().portalCooldownStartTime = start;
    SavedDataHelper::SetDateTime(SaveKey(SavedDataKeys::PortalCooldownStartTime), start);
}

// Fills the two cooldown dates in memory, so it has to run before their getters are of use.
void PlayerDataManager::LoadAndTryFixPortalCooldownTimes(float maxSeconds) {
    const auto cooldown = LoadAndFixDate(SaveKey(SavedDataKeys::PortalCooldownStartTime),
                                         SaveKey(SavedDataKeys::PortalCooldownTime), maxSeconds);
    // On a later call in the same run, the dates in memory stay as they are.
    if (!cooldown) return;
    // Written even if nothing was repaired, because the setters are also what puts the loaded
    // dates into memory.
    SetPortalCooldownTime(cooldown->end);
    SetPortalCooldownStartTime(cooldown->start);
}

DateTime PlayerDataManager::GetEggStartHatchTime(int id) {
    return SavedDataHelper::GetDateTime(SaveKey(SavedDataKeys::EggStart, id));
}

void PlayerDataManager::SetEggStartHatchTime(int id, DateTime start) {
    SavedDataHelper::SetDateTime(SaveKey(SavedDataKeys::EggStart, id), start);
}

// The end is stored under `Egg` and the start under `EggStart`; neither setter touches the other
// date.
DateTime PlayerDataManager::GetEggEndHatchTime(int id) {
    return SavedDataHelper::GetDateTime(SaveKey(SavedDataKeys::Egg, id));
}

void PlayerDataManager::SetEggEndHatchTime(int id, DateTime end) {
    SavedDataHelper::SetDateTime(SaveKey(SavedDataKeys::Egg, id), end);
}

// Kept beside the two dates as a plain number. Setting it does not move the end time.
int PlayerDataManager::GetEggSkipTime(int id) {
    return SavedData::GetInt(SaveKey(SavedDataKeys::EggSkipMinutes, id));
}

void PlayerDataManager::SetEggSkipTime(int id, int minutes) {
    SavedData::SetInt(SaveKey(SavedDataKeys::EggSkipMinutes, id), minutes);
}

bool PlayerDataManager::GetBedSeatActive(int timerIndex, int bedType) {
    return SavedDataHelper::GetBool(BedSeatActiveKey(timerIndex, bedType));
}

void PlayerDataManager::SetBedSeatActive(int timerIndex, int bedType, bool isActive) {
    SavedDataHelper::SetBool(BedSeatActiveKey(timerIndex, bedType), isActive);
}

std::string PlayerDataManager::GetBedStartTimeKey(int timerIndex, int bedType) {
    return SaveKey(SavedDataKeys::BedSeatStart, timerIndex, bedType);
}

DateTime PlayerDataManager::GetBedSeatStartTime(int timerIndex, int bedType) {
    return SavedDataHelper::GetDateTime(GetBedStartTimeKey(timerIndex, bedType));
}

void PlayerDataManager::SetBedSeatStartTime(int timerIndex, int bedType, DateTime start) {
    SavedDataHelper::SetDateTime(GetBedStartTimeKey(timerIndex, bedType), start);
}

std::string PlayerDataManager::GetBedEndTimeKey(int timerIndex, int bedType) {
    return SaveKey(SavedDataKeys::BedSeat, timerIndex, bedType);
}

DateTime PlayerDataManager::GetBedSeatEndTime(int timerIndex, int bedType) {
    return SavedDataHelper::GetDateTime(GetBedEndTimeKey(timerIndex, bedType));
}

void PlayerDataManager::SetBedSeatEndTime(int timerIndex, int bedType, DateTime end) {
    SavedDataHelper::SetDateTime(GetBedEndTimeKey(timerIndex, bedType), end);
}

// Uses the same keys as the getters for this seat, which therefore read the repaired dates
// afterwards.
void PlayerDataManager::TryFixBedDate(int timerIndex, int bedType, float maxSeconds) {
    const auto sleep =
        LoadAndFixDate(GetBedStartTimeKey(timerIndex, bedType), GetBedEndTimeKey(timerIndex, bedType), maxSeconds);
    if (!sleep) return;
    SetBedSeatStartTime(timerIndex, bedType, sleep->start);
    SetBedSeatEndTime(timerIndex, bedType, sleep->end);
}

std::optional<DateTime> PlayerDataManager::TryGetSnowGlobeStartTime() {
    return FindDate(SavedDataKeys::SnowGlobeStartTime);
}

void PlayerDataManager::SetSnowGlobeStartTime(DateTime start) {
    SavedDataHelper::SetDateTime(SaveKey(SavedDataKeys::SnowGlobeStartTime), start);
}

std::optional<DateTime> PlayerDataManager::TryGetSnowStartTime() {
    return FindDate(SavedDataKeys::SnowStartTime);
}

void PlayerDataManager::SetSnowStartTime(DateTime start) {
    SavedDataHelper::SetDateTime(SaveKey(SavedDataKeys::SnowStartTime), start);
}

std::optional<PlayerDataManager::Period> PlayerDataManager::LoadAndFixDate(const std::string& startKey,
                                                                           const std::string& endKey,
                                                                           float maxSeconds) {
    // `insert` reports false for a key that is already in the set, so each timer is handled once
    // per run. The start key alone stands for the pair, and it is marked before anything is read.
    if (!PlayerProgress::Get().fixedDataKeysInThisSession.insert(startKey).second) return std::nullopt;
    Period timer;
    // Both reads are made before the results are tested. Joined in one condition, a failure of the
    // first would skip the second and leave `start` unread.
    const bool endIsExact = SavedDataHelper::TryGetUnfixedDateTimeByKey(endKey, timer.end);
    const bool startIsExact = SavedDataHelper::TryGetUnfixedDateTimeByKey(startKey, timer.start);
    // Rounded up so that a timer of full length is not judged too long: 90 seconds become 2
    // minutes.
    if (!endIsExact || !startIsExact) TryFixDate(timer, LastTime(), CeilToInt(maxSeconds / 60));
    return timer;
}

void PlayerDataManager::TryFixDate(Period& timer, DateTime lastTime, int maxMinutes) {
    // One late day settles both dates: with a start on the 5th and an end on the 14th, the timer
    // stays as it is.
    if (std::max(timer.start.Day(), timer.end.Day()) >= MONTHS_TO_DAYS_THRESHOLD) return;
    // The start must not lie in the future nor on a later day than the last time, where the hour
    // is ignored, and the length must fit. With a limit of 90 minutes, 10:00 to 12:00 fails.
    const bool plausible = timer.start <= WallClock::Now() && lastTime.Date() >= timer.start.Date() &&
                           (timer.end - timer.start).TotalMinutes() <= maxMinutes;
    if (plausible) return;
    // The start only loses its fraction of a second, and the end is computed anew from it. With 90
    // minutes, a start at 10:00:05.7 becomes 10:00:05 and the end 11:30:05.
    timer.start = timer.start - TimeSpan::FromTicks(timer.start.Ticks() % TimeSpan::TICKS_PER_SECOND);
    timer.end = timer.start.AddMinutes(maxMinutes);
}

}  // namespace game::inline frame
