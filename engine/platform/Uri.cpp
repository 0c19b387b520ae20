/*
 * Takes addresses apart and converts query parameters to and from escaped text. Parsing works on
 * views, cutting one part after another off the text, and copies the parts into the Uri without
 * decoding them. Escapes are handled by the query functions or by the caller.
 */
#include "engine/platform/Uri.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "engine/core/Strings.h"

namespace engine::inline platform {
namespace {

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsLetterDigitOr(char c, std::string_view others) {
    return IsLetter(c) || (c >= '0' && c <= '9') || others.find(c) != std::string_view::npos;
}

/// Cuts the first `mark` and all that follows off `text`, and returns what followed.
std::string_view CutFrom(std::string_view& text, char mark) {
    const std::size_t at = text.find(mark);
    const std::string_view tail = at == std::string_view::npos ? "" : text.substr(at + 1);
    text = text.substr(0, at);
    return tail;
}

std::string HostOf(std::string_view authority) {
    // Without an "@", rfind gives npos, and adding 1 wraps it to 0, so nothing is removed.
    authority.remove_prefix(authority.rfind('@') + 1);
    // An IPv6 host has colons of its own and ends at its bracket: "[::1]:80" gives "[::1]". A
    // missing bracket wraps to 0 and gives an empty host.
    const std::size_t end = authority.starts_with('[') ? authority.find(']') + 1 : authority.find(':');
    return Strings::ToLower(authority.substr(0, end));
}

}  // namespace

std::optional<Uri> Uri::Parse(std::string_view text) {
    // Finding a ":" also proves that the text is not empty, which front() needs.
    if (!Strings::Contains(text, ":") || !IsLetter(text.front())) return std::nullopt;
    if (std::ranges::any_of(text, [](unsigned char c) { return c < ' ' || c == 0x7F; })) return std::nullopt;
    std::string_view rest = CutFrom(text, ':');
    if (!std::ranges::all_of(text, [](char c) { return IsLetterDigitOr(c, "+-."); })) return std::nullopt;

    Uri uri{.scheme = Strings::ToLower(text)};
    // The fragment goes first, since it may hold a "?": "p?a#b?c" has the query "a" and the
    // fragment "b?c".
    uri.fragment = CutFrom(rest, '#');
    uri.query = CutFrom(rest, '?');
    if (rest.starts_with("//")) {
        // Without a further "/", the count is huge and substr stops at the end, which leaves the
        // path empty.
        uri.authority = rest.substr(2, rest.find('/', 2) - 2);
        uri.host = HostOf(uri.authority);
        rest.remove_prefix(2 + uri.authority.size());
    }
    uri.path = rest;
    return uri;
}

bool Uri::IsLoopback() const {
    // The check for digits and dots keeps out names such as "127.0.0.1.example.com".
    return host == "localhost" || host == "[::1]" ||
           (host.starts_with("127.") && host.find_first_not_of("0123456789.") == std::string::npos);
}

std::string Uri::Escape(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (IsLetterDigitOr(c, "-._~")) {
            escaped += c;
        } else {
            // Works byte by byte, so a two-byte UTF-8 letter becomes two escapes. The cast keeps
            // bytes from 0x80 up from being formatted as negative numbers.
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

std::string Uri::Unescape(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        unsigned char byte = 0;
        // Both digits must be read: "%41" gives "A", but "%4G" stops early, keeps its "%" and goes
        // on with "4G".
        const bool isEscape = text.size() >= 3 && text.front() == '%' &&
                              std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr == text.data() + 3;
        plain += isEscape ? static_cast<char>(byte) : text.front();
        text.remove_prefix(isEscape ? 3 : 1);
    }
    return plain;
}

std::string Uri::BuildQuery(const Parameters& parameters) {
    std::vector<std::string> pieces;
    for (const auto& [name, value] : parameters) pieces.push_back(Escape(name) + '=' + Escape(value));
    return Strings::Join(pieces, "&");
}

Uri::Parameters Uri::ParseQuery(std::string_view query) {
    Parameters parameters;
    // Splitting comes before unescaping, so an escaped "&" or "=" stays within its name or value.
    // Order and repeated names are kept.
    for (std::string_view name : Strings::Split(query, '&')) {
        if (name.empty()) continue;
        const std::string_view value = CutFrom(name, '=');
        parameters.emplace_back(Unescape(name), Unescape(value));
    }
    return parameters;
}

}  // namespace engine::inline platform
