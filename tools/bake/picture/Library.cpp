/*
 * Loads picture sources through a shared cache and gathers, for one source, the named declarations
 * that it and its imports make. A library loads its own source, then the style file, then follows
 * links depth first, and keeps pointers into the cached documents rather than copies. A later
 * declaration replaces an earlier one of the same name, so the order of loading decides which
 * wins.
 */
#include "tools/bake/picture/Library.h"

#include "tools/bake/Files.h"
#include "tools/bake/picture/Text.h"

#include <fmt/format.h>
#include <algorithm>

namespace tools::inline bake {
namespace {

constexpr const char* STYLE_FILE = "art/_style.svg";

// A link that starts with a dot is relative to the file it stands in. From "art/cars/red.svg",
// "../wheel" gives "art/wheel.svg"; normalising makes different spellings of a path the same cache
// key.
std::string LinkedPath(const Node& link) {
    std::filesystem::path path = link.Require("href");
    if (path.string().starts_with('.')) path = std::filesystem::path(link.file).parent_path() / path;
    if (path.extension() != ".svg") path += ".svg";
    return path.lexically_normal().generic_string();
}

}  // namespace

const Document& DocumentCache::Get(const Sources& sources, const std::string& path) {
    {
        const std::scoped_lock lock(mutex);
        if (const auto found = documents.find(path); found != documents.end()) return *found->second;
    }
    // Reading and parsing run without the lock, so two threads may parse the same file at once.
    // The first to store it wins and the other copy is dropped, so that callers share one address,
    // by which Import compares documents.
    const std::string text = sources.Read(path);
    auto document = std::make_unique<Document>(path, HashOf(text));
    // The nodes keep a view of the path, so it has to be the document's own string and not the
    // caller's.
    document->root = Node::Parse(text, document->path);
    if (document->root.name != "svg") throw document->root.Error("the root must be <svg>");

    const std::scoped_lock lock(mutex);
    return *documents.try_emplace(path, std::move(document)).first->second;
}

Library::Library(const Sources& sources, DocumentCache& cache, const std::string& path) {
    documents.push_back(&cache.Get(sources, path));
    if (sources.Exists(STYLE_FILE)) Import(sources, cache, STYLE_FILE);
    Gather(sources, cache, Root());
}

const Node& Library::Import(const Sources& sources, DocumentCache& cache, const std::string& path) {
    const Document& document = cache.Get(sources, path);
    if (std::ranges::find(documents, &document) == documents.end()) {
        // Listed before its links are followed, so that files which import each other come to an
        // end.
        documents.push_back(&document);
        Gather(sources, cache, document.root);
    }
    return document.root;
}

void Library::Gather(const Sources& sources, DocumentCache& cache, const Node& node) {
    // A file's links come first, so that its own declarations win wherever in it they stand.
    const auto link = [&](const auto& self, const Node& parent) -> void {
        for (const Node& child : parent.children) {
            self(self, child);
            if (child.name != "import" && child.name != "include") continue;
            const std::string path = LinkedPath(child);
            if (!sources.Exists(path)) throw child.Error(fmt::format("there is no file {}", path));
            included[&child] = &Import(sources, cache, path);
        }
    };
    const auto declare = [&](const auto& self, const Node& parent) -> void {
        for (const Node& child : parent.children) {
            if (child.name == "ramp") ramps[child.Require("name")] = &child;
            if (child.name == "form") forms[child.Require("name")] = &child;
            if (child.name == "palette") palettes[child.Require("name")] = &child;
            if (child.name == "define") definitions[child.Require("name")] = &child;
            if (child.name == "style") styles.push_back(&child);
            // Ids are shared only from a "defs" right under the root, while the declarations above
            // count at any depth.
            if (child.name == "defs" && &parent == &node) Share(child);
            self(self, child);
        }
    };
    link(link, node);
    declare(declare, node);
}

void Library::Share(const Node& node) {
    for (const Node& child : node.children) {
        if (child.name == "define") continue;
        if (const std::string* id = child.Find("id")) shared[*id] = &child;
        Share(child);
    }
}

std::vector<std::string> Library::SheetPalettes() const {
    std::vector<std::string> names;
    const std::string patterns = Root().Get("palettes");
    if (patterns.empty() || Root().Find("palette")) names.emplace_back();
    for (const std::string_view pattern : Split(patterns)) {
        bool matched = false;
        for (const auto& [name, palette] : palettes) {
            // A trailing star matches by prefix: "red*" takes "red" and "red_dark", in the order
            // of their names.
            if (pattern.ends_with('*') ? !name.starts_with(pattern.substr(0, pattern.size() - 1)) : name != pattern)
                continue;
            matched = true;
            if (std::ranges::find(names, name) == names.end()) names.push_back(name);
        }
        if (!matched) throw Root().Error(fmt::format("there is no palette \"{}\"", pattern));
    }
    return names;
}

const Node* Library::Find(const Table& table, std::string_view name) {
    const auto found = table.find(name);
    return found == table.end() ? nullptr : found->second;
}

}  // namespace tools::inline bake
