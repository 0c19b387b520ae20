/*
 * Keeps preferences in memory for the main thread and has a Worker write them to a JSON file.
 * Setters alter `entries` at once and note the change; `Save` hands the noted changes to the
 * PreferencesFile, which replaces the whole file. `Stage` and `SaveWith` tie changes to another
 * file, the original: a staged value goes to the disk only after the original has been written.
 * Each side has its own entries, and changes are moved across, so no lock is needed here.
 */
#include "engine/platform/Preferences.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/Worker.h"

namespace engine::inline platform {
namespace {

using JsonValue = nlohmann::json;
/// Each value is a text or a number.
using Entries = std::map<std::string, JsonValue, std::less<>>;
/// Here a null value stands for a removal.
using Changes = Entries;

Entries ReadEntries(const Path& path) {
    Entries entries;
    try {
        // Parses without exceptions: broken JSON gives a discarded value, which is no object and
        // so ends in the same warning as an unreadable file. A missing file counts as "{}".
        const JsonValue object = JsonValue::parse(Files::Read(path).value_or("{}"), nullptr, false);
        if (!object.is_object()) throw FileError(path.string() + " is not a JSON object");
        for (const auto& [key, value] : object.items()) {
            // Drops nulls among others, which keeps null free to mean a removal.
            if (value.is_string() || value.is_number()) entries[key] = value;
        }
    } catch (const FileError& error) {
        Log::Warning("Starting with empty preferences: {}", error.what());
    }
    return entries;
}

/// Tells whether anything changed.
bool Apply(Entries& entries, const std::string& key, const JsonValue& value) {
    if (value.is_null()) return entries.erase(key) > 0;
    // A new key starts as null, which differs from any value that gets here, so it counts as
    // changed. So does the text "5" over the number 5.
    return std::exchange(entries[key], value) != value;
}

/// The writing thread's side. It keeps its own entries, so that the main thread hands over only what changed.
class PreferencesFile {
public:
    PreferencesFile(Path path, Entries entries) : path(std::move(path)), entries(std::move(entries)) {}

    void Take(const Changes& changes) {
        for (const auto& [key, value] : changes) {
            // A direct change is newer than a staged one still waiting, which must not overwrite
            // it later.
            waiting.erase(key);
            behind |= Apply(entries, key, value);
        }
    }

    // Removals are written before the original, new values after it. A crash in between leaves a
    // key missing or old, but no new value without its original. If `writeOriginal` returns false,
    // the values stay in `waiting` until a later call succeeds.
    void WriteAround(const Changes& staged, const std::function<bool()>& writeOriginal) {
        bool removed = false;
        for (const auto& [key, value] : staged) {
            waiting[key] = value;
            if (value.is_null()) removed |= Apply(entries, key, value);
        }
        behind |= removed;
        if (removed) Write();
        // `waiting` is emptied first because `Take` erases from it.
        if (writeOriginal()) Take(std::exchange(waiting, {}));
        Write();
    }

    void Write() {
        if (!behind) return;
        try {
            // Invalid UTF-8 is replaced; otherwise `dump` would throw an exception that the catch
            // below does not take.
            Files::Replace(path, JsonValue(entries).dump(1, '\t', false, JsonValue::error_handler_t::replace) + '\n');
            // Stays true after a failure, so the next `Write` tries again with all entries.
            behind = false;
        } catch (const FileError& error) {
            Log::Error("The preferences were not saved: {}", error.what());
        }
    }

private:
    Path path;
    Entries entries;
    /// Staged changes whose original is not on the disk yet.
    Changes waiting;
    /// Whether the disk lacks some of `entries`.
    bool behind = false;
};

// The order of the members matters: `entries` is read from `path`, `file` copies both, and
// `writer` is destroyed before the `file` that its jobs use.
struct State {
    ~State() { Save(); }

    void Save() {
        writer.Add([this, taken = std::exchange(changes, {})] {
            file.Take(taken);
            file.Write();
        });
    }

    Path path = DataFolder::File("preferences.json");
    Entries entries = ReadEntries(path);
    Changes changes;
    Changes staged;
    PreferencesFile file{path, entries};
    Worker writer;
};

void Change(std::string_view name, const JsonValue& value) {
    State& state = Global<State>();
    const std::string key(name);
    Apply(state.entries, key, value);
    state.staged.erase(key);
    // Noted even if `entries` already had this value: it may be there only through `Stage` and not
    // yet on the disk.
    state.changes[key] = value;
}

}  // namespace

bool Preferences::HasKey(std::string_view key) {
    return Global<State>().entries.contains(key);
}

std::optional<std::string> Preferences::Find(std::string_view key) {
    const Entries& entries = Global<State>().entries;
    const auto found = entries.find(key);
    if (found == entries.end()) return std::nullopt;
    // A number comes out as its JSON text, 5 as "5", which `GetInt` parses again.
    return found->second.is_string() ? found->second.get<std::string>() : found->second.dump();
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    return Find(key).value_or(std::string(fallback));
}

int Preferences::GetInt(std::string_view key, int fallback) {
    return Strings::ParseInt(GetString(key)).value_or(fallback);
}

std::vector<std::string> Preferences::TextKeys() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : Global<State>().entries) {
        if (value.is_string()) keys.push_back(key);
    }
    return keys;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Change(key, value);
}

void Preferences::SetInt(std::string_view key, int value) {
    Change(key, value);
}

void Preferences::DeleteKey(std::string_view key) {
    Change(key, nullptr);
}

void Preferences::DeleteAll() {
    State& state = Global<State>();
    for (const auto& [key, value] : std::exchange(state.entries, {})) state.changes[key] = nullptr;
    // A staged removal has already left `entries`, though the file may still hold the key.
    for (const auto& [key, value] : std::exchange(state.staged, {})) state.changes[key] = nullptr;
}

void Preferences::Save() {
    Global<State>().Save();
}

Worker& Preferences::Writer() {
    return Global<State>().writer;
}

void Preferences::Stage(std::string_view name, std::optional<std::string_view> text) {
    State& state = Global<State>();
    const std::string key(name);
    const JsonValue value = text ? JsonValue(*text) : JsonValue();
    if (Apply(state.entries, key, value)) state.staged[key] = value;
}

void Preferences::SaveWith(std::function<bool()> writeOriginal) {
    State& state = Global<State>();
    state.writer.Add([&file = state.file, changes = std::exchange(state.changes, {}),
                      staged = std::exchange(state.staged, {}), writeOriginal = std::move(writeOriginal)] {
        // `Change` discards what was staged for its key, so anything still staged is newer and
        // must come second.
        file.Take(changes);
        file.WriteAround(staged, writeOriginal);
    });
}

}  // namespace engine::inline platform
