#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::inline platform {

class Worker;

/// A small store of texts and numbers, kept as one flat JSON object in the data folder's preferences.json. It is read
/// at first use (an unreadable file reads as empty) and written on a thread of its own, at `Save` and when the app
/// ends. Main thread only.
class Preferences {
public:
    static bool HasKey(std::string_view key);
    /// The value as text, whichever kind it is.
    static std::optional<std::string> Find(std::string_view key);
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    /// `fallback` also for a value that is no such number.
    static int GetInt(std::string_view key, int fallback = 0);
    /// The keys that hold texts, sorted.
    static std::vector<std::string> TextKeys();

    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Starts writing the changes. Never waits for the disk.
    static void Save();
    /// The writing thread, to wait for it or to queue other writes in order with its own.
    static Worker& Writer();

    /// For keeping a copy of another file's entries. A staged text (or, for nothing, removal) is read back at once, but
    /// reaches the disk only through `SaveWith`.
    static void Stage(std::string_view key, std::optional<std::string_view> value);
    /// Saves, running `writeOriginal` on the writing thread after the staged removals and before the staged texts.
    /// When it answers false these wait for the next call. So, wherever a power cut falls, the copy on disk has no key
    /// that the original lacks.
    static void SaveWith(std::function<bool()> writeOriginal);
};

}  // namespace engine::inline platform
