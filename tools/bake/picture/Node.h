#pragma once

#include "tools/bake/Job.h"

#include <optional>
#include <string>
#include <vector>

namespace tools::inline bake {

/// An XML element, or a run of text if it has no name.
struct Node {
    using Attributes = std::vector<std::pair<std::string, std::string>>;

    std::string name;
    Attributes attributes;
    std::vector<Node> children;
    std::string text;
    /// Where it was written, for errors.
    std::string_view file;
    int line = 0;

    /// The nodes refer to `file`, which must outlive them.
    static Node Parse(std::string_view xml, std::string_view file);

    const std::string* Find(std::string_view attribute) const;
    std::string Get(std::string_view attribute, std::string_view fallback = "") const;
    /// Throws if it is missing.
    const std::string& Require(std::string_view attribute) const;
    /// Whether the attribute is there and true.
    bool Flag(std::string_view attribute) const;
    void Set(std::string_view attribute, std::string value);
    std::optional<std::string> Take(std::string_view attribute);
    Node& Add(Node child) { return children.emplace_back(std::move(child)); }

    std::string ToXml() const;
    BakeError Error(std::string_view message) const { return {file, line, message}; }

    /// Calls `work`, and gives any error from it that does not know its place the place of this node.
    template <class Work>
    decltype(auto) Blame(Work work) const {
        try {
            return work();
        } catch (const BakeError&) {
            throw;
        } catch (const std::runtime_error& error) {
            throw Error(error.what());
        }
    }
};

/// Empty, "0", "false" and "none" are false; "a == b" and "a != b" compare.
bool IsTrue(std::string_view condition);

/// The id that an attribute refers to with `url(#id)` or `href="#id"`; empty if none.
std::string_view ReferencedId(std::string_view attribute, std::string_view value);

}  // namespace tools::inline bake
