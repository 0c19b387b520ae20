#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/content/Content.h"

namespace engine::inline content {

/// The objects of a scene or template file, with nested templates, parameters and overrides all worked in. Reading
/// one touches nothing but files, so any thread may do it.
struct Blueprint {
    struct Part {
        std::string type;
        Value fields;
    };

    struct Node {
        Location where;
        std::string name;
        /// Position, tags and the like.
        Value properties;
        std::vector<Part> components;
        std::vector<Node> children;
    };

    static Blueprint ReadTemplate(const ContentFolder& folder, const std::string& path);
    static Blueprint ReadScene(const ContentFolder& folder, const std::string& path);
    /// A template's root or a scene's `objects`, from text that is already parsed.
    static Blueprint FromValue(const ContentFolder& folder, const Value& document);

    /// As an asset, a blueprint is a template.
    static Blueprint Load(const std::string& path) { return ReadTemplate(Content::Folder(), path); }

    std::vector<Node> roots;
    /// The paths of the templates nested in it, at any depth.
    std::set<std::string> nested;
};

}  // namespace engine::inline content
