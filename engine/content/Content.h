#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Value.h"

namespace engine::inline content {

/// Finds content files by name ("room/ball.template.yaml"). A copy may be handed to another thread.
class ContentFolder {
public:
    /// Reads `paths.yaml` there, if it exists: other names for files and folders, as `"Toys/": room/toys/`.
    explicit ContentFolder(std::filesystem::path root);

    const std::filesystem::path& Root() const { return layers.back(); }
    /// Files in this folder hide those of the same name. A copy made before keeps its layers and the files it read.
    void AddOverlay(std::filesystem::path folder);
    /// For tools: `supply` is told each resolved name before it is looked for, on any thread, and may make the file.
    void SetSupplier(std::function<void(const std::string& name)> supply) { supplier = std::move(supply); }

    /// The name with any alias replaced.
    std::string Resolve(std::string_view name) const;
    /// A name that would lead out of the folder finds nothing.
    std::optional<std::filesystem::path> Find(std::string_view name) const;
    /// These throw a `ContentError` if there is no such file.
    std::filesystem::path File(std::string_view name) const;
    Value Read(std::string_view name) const;
    /// The same for a file that is read over and over, such as a template that many others nest: it is parsed once
    /// and kept, for this folder and its copies, until `Forget` or an overlay. A folder with a supplier reads afresh
    /// every time.
    Value ReadKept(std::string_view name) const;
    /// Lets go of the files that `ReadKept` kept.
    void Forget() const;

    /// The sorted names, without the suffix, of the files that have it and lie in or below `folder` ("room/toys/").
    std::vector<std::string> List(std::string_view suffix, std::string_view folder = {}) const;

private:
    std::vector<std::filesystem::path> layers;
    std::vector<std::pair<std::string, std::string>> aliases;
    std::function<void(const std::string&)> supplier;

    struct Kept {
        std::mutex mutex;
        std::map<std::string, Value, std::less<>> files;
    };
    std::shared_ptr<Kept> kept = std::make_shared<Kept>();
};

/// The app's content: by default the baked folder `share/vivlets` beside the program's `bin`.
class Content {
public:
    static ContentFolder& Folder();
    static void SetRoot(std::filesystem::path root) { Folder() = ContentFolder(std::move(root)); }

    static const std::filesystem::path& Root() { return Folder().Root(); }
    static bool Exists(std::string_view name) { return Folder().Find(name).has_value(); }
    static std::filesystem::path File(std::string_view name) { return Folder().File(name); }
    static Value Read(std::string_view name) { return Folder().Read(name); }
    static std::string ReadText(std::string_view name);
};

}  // namespace engine::inline content
