#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::inline platform {

/// An absolute address, scheme://user@host:port/path?query#fragment. The parts keep their percent escapes.
struct Uri {
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    /// In lower case.
    std::string scheme;
    /// Everything between "//" and the path.
    std::string authority;
    /// In lower case, without user and port.
    std::string host;
    std::string path;
    std::string query;
    std::string fragment;

    /// Nothing for a text without a scheme, or with control characters in it.
    static std::optional<Uri> Parse(std::string_view text);

    bool IsWeb() const { return (scheme == "http" || scheme == "https") && !host.empty(); }
    bool IsLoopback() const;

    /// Percent-encodes everything but letters, digits and "-._~".
    static std::string Escape(std::string_view text);
    /// Decodes percent escapes. Broken ones, and "+", stay as they are.
    static std::string Unescape(std::string_view text);
    /// "a=1&b=2", escaped.
    static std::string BuildQuery(const Parameters& parameters);
    /// The reverse. A name without "=" has an empty value.
    static Parameters ParseQuery(std::string_view query);
};

}  // namespace engine::inline platform
