#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/platform/FileSystem.h"
#include "sdk/Sdk.h"

namespace sdk::inline core {

struct SavedDataParserPair {
    std::string k;
    std::string v;

    void Describe(Fields& fields);
};

struct SavedDataParserPairs {
    std::vector<SavedDataParserPair> pairs;

    void Describe(Fields& fields);
};

/// The three save files of one folder. Its operations wait for the disk, and work on any thread.
class SaveFile {
public:
    static constexpr std::string_view MAIN = "saved_data.json";
    /// Every save is written here first.
    static constexpr std::string_view TEMP = "saved_data_temp.json";
    /// The main file before the last save, unless that was damaged.
    static constexpr std::string_view BACKUP = "saved_data_backup.json";
    /// In the order in which they are trusted.
    static constexpr std::array NAMES = {MAIN, TEMP, BACKUP};
    static constexpr std::size_t PADDED_LENGTH = 100'000;

    /// Is told why a file could not be read. The messages never quote the file.
    using ErrorHandler = std::function<void(const std::string& message)>;

    SaveFile(Path folder, ErrorHandler onError) : folder(std::move(folder)), onError(std::move(onError)) {}

    /// Nothing when the file of that name is missing or unreadable.
    std::optional<SavedDataParserPairs> ReadSavedData(std::string_view name) const;
    /// Makes `text` the main file's, provided that it reads back, and tells whether that is safely on the disk. The
    /// main file is whole at every moment.
    bool Write(std::string text) const;
    bool HasMain() const;

    static std::string AddPadding(std::string text);

private:
    void BackUpMain() const;
    bool IsJsonFileValid(const Path& path) const;

    Path folder;
    ErrorHandler onError;
};

}  // namespace sdk::inline core
