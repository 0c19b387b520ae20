#pragma once

#include <functional>
#include <optional>

#include "engine/content/Json.h"
#include "engine/core/Component.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Worker.h"
#include "sdk/Sdk.h"

namespace sdk::inline core {

enum class FileTaskCode { NotCompleted = 0, Success = 1, FileNotFound = 2, Error = 3 };

/// The text is empty unless the code is Success.
using OnFileReadCallback = std::function<void(FileTaskCode, const std::string&)>;
using OnFileSavedCallback = std::function<void(FileTaskCode)>;

/// Reads and writes whole text files in the background, in the order asked, and calls back on the main thread in a
/// later frame; for an empty path at once, with FileNotFound. Callbacks may be empty. Work that is left when the app
/// ends is still done. The first instance survives scene loads, and one is made if none exists.
class FileWrapper final : public Component {
public:
    static void ReadFileAsync(const Path& path, OnFileReadCallback callback);
    /// The file holds its old text or the new one, whatever happens.
    static void WriteFileAsync(const Path& path, std::string contents, OnFileSavedCallback callback = {},
                               FileAccess access = FileAccess::Everyone);
    static void AppendFileAsync(const Path& path, std::string contents, OnFileSavedCallback callback = {});

    /// Writes a record as JSON.
    template <class T>
    static void Serialize(const Path& path, T record, OnFileSavedCallback callback) {
        Write(
            path, [record = std::move(record)] { return Json::Write(record); }, std::move(callback),
            FileAccess::Everyone);
    }

    /// Reads a record from JSON; nothing for any failure.
    template <class T>
    static void Deserialize(const Path& path, std::function<void(std::optional<T>)> callback) {
        const auto record = std::make_shared<std::optional<T>>();
        Read(
            path, [record](const std::string& text) { *record = Json::ReadOrThrow<T>(text); },
            [record, callback](FileTaskCode) {
                if (callback) callback(std::move(*record));
            });
    }

    void OnCreated() override;

private:
    using Operation = std::function<FileTaskCode()>;

    /// `consume` and `produce` run in the background.
    static void Read(const Path& path, std::function<void(const std::string&)> consume, OnFileSavedCallback callback);
    static void Write(const Path& path, std::function<std::string()> produce, OnFileSavedCallback callback,
                      FileAccess access);
    static void Queue(const Path& path, Operation operation, OnFileSavedCallback callback);

    Worker worker;
};

}  // namespace sdk::inline core
