#include "sdk/core/save/SaveFile.h"

#include "engine/content/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Files.h"

namespace sdk::inline core {
namespace {

/// Nothing when there is no such file. Throws FileError or ContentError.
std::optional<SavedDataParserPairs> ReadPairs(const Path& path) {
    const std::optional<std::string> text = Files::Read(path);
    if (!text) return std::nullopt;
    return Json::ReadOrThrow<SavedDataParserPairs>(*text);
}

}  // namespace

void SavedDataParserPair::Describe(Fields& fields) {
    fields.Optional("k", k);
    fields.Optional("v", v);
}

void SavedDataParserPairs::Describe(Fields& fields) {
    fields.Optional("pairs", pairs);
}

std::optional<SavedDataParserPairs> SaveFile::ReadSavedData(std::string_view name) const {
    const Path path = folder / name;
    try {
        return ReadPairs(path);
    } catch (const std::runtime_error& error) {
        onError(fmt::format("SavedData::GetSavedData: Failed To read {} {}", path.string(), error.what()));
        return std::nullopt;
    }
}

bool SaveFile::Write(std::string text) const {
    text = AddPadding(std::move(text));
    try {
        Files::CreateFolders(folder);
        Files::Write(folder / TEMP, text);
        if (!IsJsonFileValid(folder / TEMP)) return false;

        if (HasMain()) {
            BackUpMain();
            Files::Move(folder / TEMP, folder / MAIN);
        } else {
            Files::Replace(folder / MAIN, text);
        }
        return true;
    } catch (const FileError& error) {
        Log::Error("SavedData: the save failed: {}", error.what());
        return false;
    }
}

bool SaveFile::HasMain() const {
    return Files::Exists(folder / MAIN);
}

std::string SaveFile::AddPadding(std::string text) {
    const std::size_t length = Strings::CountCodePoints(text);
    if (length < PADDED_LENGTH) text.append(1, '\n').append(PADDED_LENGTH - length - 1, ' ');
    return text;
}

void SaveFile::BackUpMain() const {
    try {
        const std::optional<std::string> text = Files::Read(folder / MAIN);
        // After a damaged main file the backup may be the only good copy, until this save is safely on the disk.
        if (!text || Json::ReadOrThrow<SavedDataParserPairs>(*text).pairs.empty()) return;
        // Copied, not moved: that leaves no moment without a main file.
        Files::Write(folder / BACKUP, *text);
    } catch (const std::runtime_error& error) {
        // A main file that cannot be read is all the more in need of replacing.
        Log::Warning("SavedData: no backup was made: {}", error.what());
    }
}

bool SaveFile::IsJsonFileValid(const Path& path) const {
    try {
        if (ReadPairs(path)) return true;
        onError("SavedData::IsJsonFileValid: saved data doesn't exists");
    } catch (const std::runtime_error& error) {
        onError(fmt::format("SavedData::IsJsonFileValid: {}", error.what()));
    }
    return false;
}

}  // namespace sdk::inline core
