#include "sdk/core/save/SaveRecovery.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "sdk/core/save/SaveErrorReports.h"

namespace sdk::inline core {
namespace {

using Pairs = std::vector<SavedDataParserPair>;

/// The mirror's values are all texts; what the game itself keeps in the preferences are numbers.
Pairs ReadMirror() {
    Pairs pairs;
    for (const std::string& key : Preferences::TextKeys()) {
        if (key != DATA_PATH_KEY && key != HAS_BACKUP_KEY) pairs.push_back({key, Preferences::GetString(key)});
    }
    return pairs;
}

std::string ValueIn(const Pairs& pairs, std::string_view key) {
    const auto found = std::ranges::find(pairs, key, &SavedDataParserPair::k);
    return found == pairs.end() ? "" : found->v;
}

/// The backup is one save behind the main file, and the mirror is not, unless it comes from somewhere else.
bool MirrorIsNewerThan(const Pairs& backup) {
    const auto isNotBehind = [&](std::string_view counter) {
        return Preferences::GetInt(counter) >= Strings::ParseInt(ValueIn(backup, counter)).value_or(0);
    };
    return Preferences::Find("player_id") == ValueIn(backup, "player_id") && isNotBehind("session_num") &&
           isNotBehind("total_play_time");
}

Pairs GetSavedData(const SaveFile& file, bool hasMirror) {
    for (const std::string_view name : SaveFile::NAMES) {
        std::optional<SavedDataParserPairs> read = file.ReadSavedData(name);
        if (!read || read->pairs.empty()) continue;
        if (name == SaveFile::BACKUP && hasMirror && MirrorIsNewerThan(read->pairs)) return ReadMirror();
        return std::move(read->pairs);
    }
    return {};
}

}  // namespace

EarlierData ReadEarlierData() {
    EarlierData data;
    const SaveFile file(DataFolder::Root(), SaveErrorReports::SendError);
    const bool hasMirror = Preferences::GetString(HAS_BACKUP_KEY, "0") != "0";
    bool mainExists = file.HasMain();

    const std::string folder = DataFolder::Root();
    if (const std::string previous = Preferences::GetString(DATA_PATH_KEY, folder); previous != folder) {
        data.recoveryCauses.emplace_back("data_path_changed");
        mainExists = mainExists || Files::Exists(Path(previous) / SaveFile::MAIN);
    }
    Preferences::SetString(DATA_PATH_KEY, folder);

    // Without a main file the mirror is the newest state. Without that too, any file is better than starting afresh.
    if (mainExists || !hasMirror) data.pairs = GetSavedData(file, hasMirror);
    data.isReturningPlayer = !data.pairs.empty() || hasMirror;
    if (data.pairs.empty() && hasMirror) {
        data.recoveryCauses.emplace_back(mainExists ? "file_parse_failed" : "file_does_not_exist");
        data.pairs = ReadMirror();
    }
    return data;
}

}  // namespace sdk::inline core
