/*
 * Logs a message at once on the calling thread and leaves the sending to a posted task. The
 * counter has no lock of its own, so Send must be reached only through App::Post.
 */
#include "sdk/core/save/SaveErrorReports.h"

#include "engine/core/App.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Http.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Uri.h"
#include "sdk/Sdk.h"
#include "sdk/core/utils/SystemUtils.h"

namespace sdk::inline core {
namespace {

struct State {
    int sent = 0;
};

/// Where the data folder lies may name the person whose folder it is, who has agreed to nothing yet.
std::string WithoutDataFolder(std::string_view message) {
    // Joining with "" ends the folder in a separator, so that goes too:
    // "/data/app/saved_data.json" becomes "saved_data.json".
    return Strings::Replace(message, (DataFolder::Root() / "").string(), "");
}

void Send(const std::string& message) {
    std::string_view host = Settings::Get("event_url");
    int& counter = Global<State>().sent;
    // Without a host nothing is counted. Otherwise the count rises before the request goes out, so
    // a failed request uses up one of the five too.
    if (host.empty() || counter >= SaveErrorReports::ERROR_LIMIT) return;
    ++counter;

    if (host.ends_with('/')) host.remove_suffix(1);
    const std::string query = Uri::BuildQuery({{"title", "test"},
                                               {"bundle_id", SystemUtils::GetBundleID()},
                                               {"param1", "saved_data_error_v2"},
                                               {"param2", "error_message"},
                                               {"event_data", WithoutDataFolder(message)}});
    Http::Send({.url = fmt::format("{}/v3/insert/temp_event?{}", host, query)});
}

}  // namespace

void SaveErrorReports::SendError(const std::string& message) {
    Log::Warning("{}", message);
    // The message is captured by copy, as the caller's string may be gone when the task runs.
    App::Post([message] { Send(message); });
}

}  // namespace sdk::inline core
