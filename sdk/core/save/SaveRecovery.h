#pragma once

#include <string_view>
#include <vector>

#include "sdk/core/save/SaveFile.h"

namespace sdk::inline core {

/// The two keys that only the preferences have.
inline constexpr std::string_view DATA_PATH_KEY = "android_persistentDataPath";
inline constexpr std::string_view HAS_BACKUP_KEY = "PlayerPref_has_backup";

/// What earlier runs left behind.
struct EarlierData {
    std::vector<SavedDataParserPair> pairs;
    bool isReturningPlayer = false;
    /// The "error_cause" of each recovery event to send.
    std::vector<std::string> recoveryCauses;
};

/// The start-up read: the newest state that can still be had from the save files or their mirror in the preferences.
EarlierData ReadEarlierData();

}  // namespace sdk::inline core
