/*
 * Turns content names into files and parsed values. A name first has its alias replaced and is
 * then looked for layer by layer from the front, so the first layer that has the file wins;
 * reading goes through the same search. Parsed files can be kept in a map that copies of a folder
 * share under one mutex. The program-wide folder lives in global state and starts at a path
 * derived from where the program lies.
 */
#include "engine/content/Content.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "engine/content/Yaml.h"
#include "engine/core/Global.h"
#include "engine/platform/ProgramFolder.h"

namespace engine::inline content {
namespace {

namespace fs = std::filesystem;

struct State {
    ContentFolder folder{ProgramFolder().parent_path() / "share" / "vivlets"};
};

}  // namespace

ContentFolder::ContentFolder(fs::path root) : layers{std::move(root)} {
    // No aliases exist yet, so this file is found by its literal name.
    if (!Find("paths.yaml")) return;
    const Value paths = Read("paths.yaml");
    for (const auto& [alias, target] : paths.Entries()) aliases.emplace_back(alias, target.AsText());
    // `Resolve` takes the first prefix that matches, so longer aliases must come first:
    // `Toys/Big/x` has to meet `Toys/Big/` before `Toys/`.
    std::ranges::stable_sort(aliases, std::greater(), [](const auto& alias) { return alias.first.size(); });
}

void ContentFolder::AddOverlay(fs::path folder) {
    // New overlays go to the front and the root stays last, where `Root` expects it.
    layers.insert(layers.begin(), std::move(folder));
    // Copies made before keep the layers they had, and so the files they read: they no longer share them.
    kept = std::make_shared<Kept>();
}

std::string ContentFolder::Resolve(std::string_view name) const {
    for (const auto& [alias, target] : aliases) {
        // One replacement at most: the result is not matched against the aliases again.
        if (name.starts_with(alias)) return target + std::string(name.substr(alias.size()));
    }
    return std::string(name);
}

std::optional<fs::path> ContentFolder::Find(std::string_view name) const {
    const fs::path relative = Resolve(name);
    // Tested after the alias is replaced, so an alias target containing `..` is refused too. Whole
    // path components are compared, so `a..b` passes.
    if (relative.is_absolute() || std::find(relative.begin(), relative.end(), "..") != relative.end()) return {};
    if (supplier) supplier(relative.string());
    for (const fs::path& layer : layers) {
        // With an error code, a failed query counts as no file here and the search goes on to the
        // next layer.
        std::error_code ignored;
        if (fs::is_regular_file(layer / relative, ignored)) return layer / relative;
    }
    return {};
}

fs::path ContentFolder::File(std::string_view name) const {
    const auto file = Find(name);
    if (!file) throw ContentError(fmt::format("there is no content file {}", Resolve(name)));
    return *file;
}

Value ContentFolder::Read(std::string_view name) const {
    return ReadYaml(File(name), "content/" + Resolve(name));
}

Value ContentFolder::ReadKept(std::string_view name) const {
    if (supplier) return Read(name);
    // Keyed by the resolved name, so an alias and the name it stands for share one entry.
    const std::string resolved = Resolve(name);
    {
        const std::lock_guard lock(kept->mutex);
        if (const auto found = kept->files.find(resolved); found != kept->files.end()) return found->second;
    }
    // Parsed outside the lock: another thread that wants the same file meanwhile parses it too, and one copy stays.
    Value value = Read(name);
    const std::lock_guard lock(kept->mutex);
    // `try_emplace` leaves an existing entry alone, so if another thread was first, its value is
    // the one returned.
    return kept->files.try_emplace(resolved, std::move(value)).first->second;
}

void ContentFolder::Forget() const {
    const std::lock_guard lock(kept->mutex);
    kept->files.clear();
}

std::vector<std::string> ContentFolder::List(std::string_view suffix, std::string_view folder) const {
    // A set sorts the names and merges a file that several layers have.
    std::set<std::string> names;
    for (const fs::path& layer : layers) {
        std::error_code missing;
        // A layer without this folder gives an empty range here instead of an exception.
        for (const auto& entry : fs::recursive_directory_iterator(layer / Resolve(folder), missing)) {
            const std::string name = entry.path().lexically_relative(layer).string();
            // With the suffix `.template.yaml`, `room/ball.template.yaml` is listed as
            // `room/ball`.
            if (name.ends_with(suffix) && entry.is_regular_file()) names.emplace(name, 0, name.size() - suffix.size());
        }
    }
    return {names.begin(), names.end()};
}

ContentFolder& Content::Folder() {
    return Global<State>().folder;
}

std::string Content::ReadText(std::string_view name) {
    return ReadWholeFile(File(name));
}

}  // namespace engine::inline content
