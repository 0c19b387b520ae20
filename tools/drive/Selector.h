#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "tools/drive/Drive.h"

namespace tools::inline drive {

/// Picks active objects: `@Name` or `:Type`, then any number of `/Name` or `/:Type` for descendants, then an optional
/// `[n]`. In a name, `*` stands for any run of characters.
class Selector {
public:
    explicit Selector(std::string text);

    /// In the order of the object tree.
    std::vector<Object*> All() const;
    /// Fails if nothing matches.
    Object& First() const;
    const std::string& Text() const { return text; }

private:
    bool Matches(const Object& object) const;

    std::string text;
    std::vector<std::string> steps;
    std::optional<size_t> index;
};

/// Every active object, parents first.
std::vector<Object*> ActiveObjects();
/// Every object there is, switched on or off, parents first.
std::vector<Object*> AllObjects();

/// Whether one of the object's components is of the named class or derives from it.
bool HasComponentNamed(const Object& object, std::string_view type);

bool MatchesWildcard(std::string_view text, std::string_view pattern);

}  // namespace tools::inline drive
