#pragma once

#include "tools/bake/picture/Node.h"

#include <map>
#include <memory>
#include <mutex>

namespace tools::inline bake {

/// A parsed picture source.
struct Document {
    std::string path;
    std::string hash;
    Node root;
};

/// Parses each source once, however many files import it. Safe to share between threads.
class DocumentCache {
public:
    const Document& Get(const Sources& sources, const std::string& path);

private:
    std::mutex mutex;
    std::map<std::string, std::unique_ptr<Document>> documents;
};

/// Everything that one source can use by name: what it declares, and what the files that it imports declare.
class Library {
public:
    using Table = std::map<std::string, const Node*, std::less<>>;

    /// `cache` must outlive the library.
    Library(const Sources& sources, DocumentCache& cache, const std::string& path);

    const Node& Root() const { return documents.front()->root; }
    /// The root of the file that an `<include>` names.
    const Node& Included(const Node& include) const { return *included.at(&include); }
    /// The source itself, then all that it draws on.
    const std::vector<const Document*>& Documents() const { return documents; }
    /// The palettes that the source is baked with; an empty name stands for the plain sheet.
    std::vector<std::string> SheetPalettes() const;

    static const Node* Find(const Table& table, std::string_view name);

    Table ramps, forms, palettes, definitions;
    /// What the files' top-level `<defs>` hold, by id.
    Table shared;
    std::vector<const Node*> styles;

private:
    const Node& Import(const Sources& sources, DocumentCache& cache, const std::string& path);
    void Gather(const Sources& sources, DocumentCache& cache, const Node& node);
    void Share(const Node& node);

    std::vector<const Document*> documents;
    std::map<const Node*, const Node*> included;
};

}  // namespace tools::inline bake
