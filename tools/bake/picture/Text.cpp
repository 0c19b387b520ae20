/*
 * Cuts text into trimmed pieces and reads numbers from it. The pieces are views into the caller's
 * text, which must outlive them. ToNumber and ToNumbers both build on TakeNumber, which moves the
 * front of the view past what it has read, and then check what is left.
 */
#include "tools/bake/picture/Text.h"

#include <fmt/format.h>
#include <charconv>
#include <cmath>

namespace tools::inline bake {

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view SPACES = " \t\r\n";
    const std::size_t first = text.find_first_not_of(SPACES);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(SPACES) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (const auto piece = Trimmed(text.substr(start, end - start)); !piece.empty()) pieces.push_back(piece);
        start = end + 1;
    }
    return pieces;
}

std::optional<double> TakeNumber(std::string_view& text) {
    // The separators go even when no number follows. ToNumbers needs this: after the 2 of "1, 2, "
    // the last call empties the view, which then counts as fully read.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n,"), text.size()));
    double number = 0;
    // std::from_chars takes no leading plus, so it is stepped over. Reading stops where the number
    // ends: "12px" gives 12 and leaves "px", which ToNumber refuses.
    const auto [end, error] = std::from_chars(text.data() + text.starts_with('+'), text.data() + text.size(), number);
    if (error != std::errc() || !std::isfinite(number)) return {};
    text.remove_prefix(end - text.data());
    return number;
}

std::optional<double> ToNumber(std::string_view text) {
    const std::optional<double> number = TakeNumber(text);
    return Trimmed(text).empty() ? number : std::nullopt;
}

std::vector<double> ToNumbers(std::string_view text, std::size_t least, std::size_t most) {
    std::vector<double> numbers;
    std::string_view rest = text;
    while (const auto number = TakeNumber(rest)) numbers.push_back(*number);
    if (!rest.empty()) throw std::runtime_error(fmt::format("expected numbers, not \"{}\"", text));
    if (numbers.size() < least || numbers.size() > most)
        throw std::runtime_error(
            fmt::format("too {} numbers in \"{}\"", numbers.size() < least ? "few" : "many", text));
    return numbers;
}

}  // namespace tools::inline bake
