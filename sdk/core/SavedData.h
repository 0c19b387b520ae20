#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "sdk/Sdk.h"

namespace sdk::inline core {

/// The app's one persistent store: texts under text keys, mirrored into the preferences and written as a whole about a
/// second after the first unsaved change, and when the app ends. Main thread only.
///
/// The getters look in the store, then in the preferences, and start the store if the driver has not yet. Until it has
/// started, the setters do nothing.
class SavedData {
public:
    /// Reads what earlier runs left, counts the session and saves. A second call does nothing.
    static void Init();
    /// Counts play time and autosaves. The driver calls it every frame.
    static void Update();

    static bool HasKey(std::string_view key);
    static std::optional<std::string> Find(std::string_view key);
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    /// Throws std::invalid_argument when the stored text is no integer.
    static int GetInt(std::string_view key, int fallback = 0);
    static double GetDouble(std::string_view key, double fallback = 0);
    /// Exactly the text that `SetJSON` was given.
    static std::string GetJSON(std::string_view key, std::string_view fallback = "");

    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int value);
    static void SetDouble(std::string_view key, double value);
    static void SetJSON(std::string_view key, std::string_view json);
    static void DeleteKey(std::string_view key);

    /// Queues a write of the whole store, and never waits for the disk. Always true.
    static bool Save();
    /// Waits until every queued write has ended.
    static void Drain();
    /// Deletes the save files and every preference, and empties the store. The bookkeeping below stays.
    static void Clear();
    /// Queues a write of the store into a sub-folder of the data folder.
    static void Export(std::string_view folder);

    static void SetAutosaveTimeout(double seconds);
    static void SetAutosaveState(bool enabled);

    static bool initialized();
    static bool first_run();
    static const std::string& player_id();
    /// 1 on the first run.
    static int session_num();
    /// Seconds, over all sessions.
    static double total_play_time();
    /// Seconds since 1970-01-01 00:00 UTC.
    static double first_launch_timestamp();
    static int first_launch_version_code();
    /// The version of the launch before this one.
    static int last_launch_version_code();

    static constexpr std::string_view EVENT_RECOVERED = "saved_data_recovered";
    static constexpr std::string_view PARAMETER_ERROR_CAUSE = "error_cause";
    /// For the mobile analytics connector: raised during `Init` with the cause, which it sends as that parameter of
    /// that event.
    static Event<const std::string&>& OnRecovered();
};

}  // namespace sdk::inline core
