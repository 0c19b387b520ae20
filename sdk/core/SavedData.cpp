/*
 * Keeps the save as text pairs in memory, mirrored in `Preferences` and written to a file as JSON.
 * `Init` loads the earlier pairs, resumes or creates the player and saves once. Setters pass
 * through `Store`, which changes both copies and starts the clock by which `Update` saves. `Save`
 * adds the player's own fields and hands over a finished text. Reading starts the store if need
 * be, while a setter called before that does nothing.
 */
#include "sdk/core/SavedData.h"

#include <cmath>
#include <limits>

#include "engine/core/App.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/WallClock.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Worker.h"
#include "sdk/core/save/SaveErrorReports.h"
#include "sdk/core/save/SavePairs.h"
#include "sdk/core/save/SaveRecovery.h"
#include "sdk/core/utils/MathUtils.h"
#include "sdk/core/utils/RandomId.h"
#include "sdk/core/utils/SystemUtils.h"
#include "sdk/core/utils/TimeUtils.h"

namespace sdk::inline core {
namespace {

constexpr std::string_view QUOTE = "\"";
constexpr std::string_view ESCAPED_QUOTE = "\\\"";

struct State {
    /// Absent until `Init`.
    std::optional<SavePairs> pairs;
    // True only at the end of `Init`, whereas `pairs` is there from early on in it.
    bool initialized = false;

    bool firstRun = false;
    std::string playerId;
    int sessionNum = 1;
    double totalPlayTime = 0;
    double firstLaunchTimestamp = 0;
    int firstLaunchVersionCode = 0;
    int lastLaunchVersionCode = 0;

    /// Seconds since the first change after the last save; absent while there is none.
    std::optional<double> unsavedFor;
    bool autosaveEnabled = true;
    double autosaveTimeout = 1;

    Event<const std::string&> onRecovered;
    Subscription lastSave;
};

void SetModified(State& state) {
    // A later change does not restart the clock. With a timeout of 1, changes at 0 and 0.8 seconds
    // are both saved at about 1, so steady changes cannot put off the save.
    if (!state.unsavedFor) state.unsavedFor = 0;
}

// `value` goes to both stores, `readBack` to the pairs alone. They differ only for some calls of
// `SetJSON`.
void Store(std::string_view key, std::string_view value, std::string_view readBack) {
    State& state = Global<State>();
    if (!state.pairs) return;
    Preferences::Stage(key, value);
    state.pairs->Set(key, value, readBack);
    SetModified(state);
}

/// A damaged count must not keep the store from starting.
int GetBookkeeping(std::string_view key) {
    // `GetInt` would throw for such a text and end `Init` halfway.
    return Strings::ParseInt(SavedData::GetString(key)).value_or(0);
}

int ToStoredInt(double value) {
    // Converting a double above the int range is undefined, so the value stops at the largest int.
    return static_cast<int>(std::fmin(std::nearbyint(value), std::numeric_limits<int>::max()));
}

void ResumePlayer(State& state) {
    state.playerId = SavedData::GetString("player_id");
    // Adding 1.0 makes the sum a double: a saved 4 becomes 5, and the largest int stays as it is
    // instead of overflowing.
    state.sessionNum = ToStoredInt(GetBookkeeping("session_num") + 1.0);
    state.totalPlayTime = GetBookkeeping("total_play_time");
    state.firstLaunchTimestamp = SavedData::GetDouble("first_launch_timestamp");
    state.firstLaunchVersionCode = GetBookkeeping("first_launch_version_code");
    state.lastLaunchVersionCode = GetBookkeeping("last_launch_version_code");
}

// The session number and the play time keep their defaults, 1 and 0.
void CreatePlayer(State& state, int versionCode) {
    const DateTime now = WallClock::UtcNow();
    state.firstRun = true;
    state.firstLaunchTimestamp = now.ToUnixSeconds();
    state.firstLaunchVersionCode = state.lastLaunchVersionCode = versionCode;
    Log::Info("SavedData doesn't exist, creating new.");
    // The millisecond is padded to three digits, so 7 gives "007" before the random part.
    state.playerId = fmt::format("{:03}{}", now.Millisecond(), RandomId(13));
}

SaveFile FileIn(const Path& folder) {
    return {folder, SaveErrorReports::SendError};
}

}  // namespace

void SavedData::Init() {
    State& state = Global<State>();
    if (state.pairs) return;

    const int versionCode = SystemUtils::ConvertVersionStringToCode(Settings::Get("app_version"));
    const EarlierData earlier = ReadEarlierData();
    // Must exist before the calls below: the setters drop everything without it, and `Find` calls
    // `Init` again, which returns only because the pairs are there.
    state.pairs.emplace();
    // This also mends a mirror that was lost, or that a power cut left one save behind.
    for (const auto& [key, value] : earlier.pairs) SetString(key, value);
    if (earlier.isReturningPlayer) {
        ResumePlayer(state);
    } else {
        CreatePlayer(state, versionCode);
    }
    // Raised once the player is set up, so listeners can read the id and the session number.
    for (const std::string& cause : earlier.recoveryCauses) state.onRecovered.Raise(cause);

    // Only after `ResumePlayer` has read the old value, which `last_launch_version_code` goes on
    // returning for this run.
    SetInt("last_launch_version_code", versionCode);
    // Goes to `Preferences` alone and not into the pairs, so it is not part of the exported text.
    Preferences::Stage(HAS_BACKUP_KEY, "1");
    Save();
    state.initialized = true;
    // Components that hear of the quit after the driver, or that are destroyed then, still have things to store.
    state.lastSave = App::OnEnded().Subscribe([&state] {
        if (state.unsavedFor) Save();
    });
}

void SavedData::Update() {
    State& state = Global<State>();
    // The frame time is capped, so a long stall adds only a limited amount to the play time.
    const double elapsed = TimeUtils::capped_unscaled_delta_time();
    state.totalPlayTime += elapsed;
    if (!state.unsavedFor) return;
    *state.unsavedFor += elapsed;
    // The clock also runs while autosave is off. When it is switched on again, changes older than
    // the timeout are saved at the next update.
    if (state.autosaveEnabled && *state.unsavedFor >= state.autosaveTimeout) Save();
}

bool SavedData::HasKey(std::string_view key) {
    return Find(key).has_value();
}

std::optional<std::string> SavedData::Find(std::string_view key) {
    Init();
    const std::string* value = Global<State>().pairs->Find(key);
    // A key that the pairs lack may still be in `Preferences`. The result is a copy, so later
    // changes do not affect it.
    return value ? *value : Preferences::Find(key);
}

std::string SavedData::GetString(std::string_view key, std::string_view fallback) {
    return Find(key).value_or(std::string(fallback));
}

int SavedData::GetInt(std::string_view key, int fallback) {
    const std::optional<std::string> text = Find(key);
    if (!text) return fallback;
    // The fallback is for a missing key only; a text that is no integer throws. `GetDouble`
    // differs and passes its fallback to the parser.
    if (const std::optional<int> value = Strings::ParseInt(*text)) return *value;
    throw std::invalid_argument(fmt::format("SavedData::GetInt: the value of \"{}\" is not an integer", key));
}

double SavedData::GetDouble(std::string_view key, double fallback) {
    const std::optional<std::string> text = Find(key);
    return text ? MathUtils::ParseDouble(*text, fallback) : fallback;
}

std::string SavedData::GetJSON(std::string_view key, std::string_view fallback) {
    const std::optional<std::string> text = Find(key);
    return text ? Strings::Replace(*text, ESCAPED_QUOTE, QUOTE) : std::string(fallback);
}

void SavedData::SetString(std::string_view key, std::string_view value) {
    Store(key, value, value);
}

void SavedData::SetInt(std::string_view key, int value) {
    SetString(key, std::to_string(value));
}

void SavedData::SetDouble(std::string_view key, double value) {
    SetString(key, Strings::FormatGeneral(value));
}

void SavedData::SetJSON(std::string_view key, std::string_view json) {
    // The file holds the plain text, which `GetJSON` leaves alone, unless it has escaped quotes of its own to protect.
    const std::string escaped = Strings::Replace(json, QUOTE, ESCAPED_QUOTE);
    // A \" inside the JSON becomes \\" when escaped, and `GetJSON` turns that back into \". Stored
    // plain, it would be read as a bare quote and break the JSON.
    Store(key, escaped, Strings::Contains(json, ESCAPED_QUOTE) ? escaped : json);
}

void SavedData::DeleteKey(std::string_view key) {
    State& state = Global<State>();
    if (!state.pairs) return;
    // The key has to leave both stores, or `Find` would still get the old value from
    // `Preferences`.
    Preferences::Stage(key, std::nullopt);
    state.pairs->Erase(key);
    SetModified(state);
}

bool SavedData::Save() {
    Init();
    State& state = Global<State>();
    SetString("player_id", state.playerId);
    SetInt("session_num", state.sessionNum);
    // Saved in whole seconds: 61.7 is stored as 62, and the next run goes on from there.
    SetInt("total_play_time", ToStoredInt(state.totalPlayTime));
    SetDouble("first_launch_timestamp", state.firstLaunchTimestamp);
    SetInt("first_launch_version_code", state.firstLaunchVersionCode);

    // A mirror that ran ahead of the file would show new keys beside old values. With no file it is whole by itself.
    Preferences::SaveWith([file = FileIn(DataFolder::Root()), text = state.pairs->GenerateJSON()]() mutable {
        // The text was made when `Save` was called, so later changes wait for the next save.
        return file.Write(std::move(text)) || !file.HasMain();
    });
    // Comes after the setters above, which mark the store as changed. Done earlier, each save
    // would lead to another.
    state.unsavedFor.reset();
    // True in every case; the outcome of the write goes to `Preferences`, not to the caller.
    return true;
}

void SavedData::Drain() {
    Preferences::Writer().Drain();
}

void SavedData::Clear() {
    // Waiting saves are finished first, or they could bring back a file after its removal.
    Drain();
    for (const std::string_view name : SaveFile::NAMES) {
        if (!Files::Exists(DataFolder::File(name))) continue;
        Log::Info("Data cleared from {}", name);
        // Guarded one by one, so a file that cannot be removed does not keep the rest from being
        // cleared.
        Guarded([name] { Files::Remove(DataFolder::File(name)); });
    }
    Preferences::DeleteAll();
    Preferences::Save();
    // The pairs are emptied but stay present, so `Init` does not run again. The player's fields
    // are kept too, and the next `Save` writes them anew.
    if (State& state = Global<State>(); state.pairs) state.pairs->Clear();
}

void SavedData::Export(std::string_view folder) {
    const State& state = Global<State>();
    // Before `Init` this exports an empty set and does not start the store.
    const std::string text = state.pairs ? state.pairs->GenerateJSON() : SavePairs().GenerateJSON();
    // Uses the same writer that `Drain` empties, with a text made now.
    Preferences::Writer().Add([file = FileIn(DataFolder::File(folder)), text] { file.Write(text); });
}

void SavedData::SetAutosaveTimeout(double seconds) {
    Global<State>().autosaveTimeout = seconds;
}

void SavedData::SetAutosaveState(bool enabled) {
    Global<State>().autosaveEnabled = enabled;
}

bool SavedData::initialized() {
    return Global<State>().initialized;
}

bool SavedData::first_run() {
    // Set only by `CreatePlayer` and kept for the whole run. Like the getters below, it does not
    // start the store, so it is false before `Init`.
    return Global<State>().firstRun;
}

const std::string& SavedData::player_id() {
    return Global<State>().playerId;
}

int SavedData::session_num() {
    return Global<State>().sessionNum;
}

double SavedData::total_play_time() {
    return Global<State>().totalPlayTime;
}

double SavedData::first_launch_timestamp() {
    return Global<State>().firstLaunchTimestamp;
}

int SavedData::first_launch_version_code() {
    return Global<State>().firstLaunchVersionCode;
}

int SavedData::last_launch_version_code() {
    // The version of the run before, though the saved key already holds the present one. On a
    // first run both are the same.
    return Global<State>().lastLaunchVersionCode;
}

Event<const std::string&>& SavedData::OnRecovered() {
    return Global<State>().onRecovered;
}

}  // namespace sdk::inline core
