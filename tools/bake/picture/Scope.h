#pragma once

#include <map>
#include <string>
#include <string_view>

namespace tools::inline bake {

/// The variables of one level of a drawing. Those of the levels around it show through.
struct Scope {
    const Scope* outer = nullptr;
    std::map<std::string, std::string, std::less<>> variables;
    /// Whether these are one definition's own arguments, which do not displace the defaults of another.
    bool holdsArguments = false;

    /// The nearest scope that sets `name`, or null.
    const Scope* Holder(std::string_view name) const;
    const std::string& ValueOf(std::string_view name) const;
    /// Whether a palette, a `with` or an include has set `name`.
    bool HasSetting(std::string_view name) const;

    /// Replaces each `{variable}` and `{arithmetic}`. Throws on an unknown variable or bad arithmetic.
    std::string Substitute(std::string_view text) const;
};

}  // namespace tools::inline bake
