/*
 * Provides the small parsers that clip and rig readers build on. Text helpers report a mismatch
 * through their result, while the readers of a Value call its Fail, which knows where the value
 * was written.
 */
#include "engine/rig/clips/Syntax.h"

#include <charconv>

namespace engine::inline rig {

// Compares the text before the first star, then tries every possible end for the star, the empty
// run included, and matches the rest by recursion. 'arm*' fits both 'arm' and 'arm_left'.
bool MatchesPattern(std::string_view pattern, std::string_view text) {
    const size_t star = pattern.find('*');
    if (star == std::string_view::npos) return pattern == text;
    if (!text.starts_with(pattern.substr(0, star))) return false;
    for (size_t rest = star; rest <= text.size(); ++rest)
        if (MatchesPattern(pattern.substr(star + 1), text.substr(rest))) return true;
    return false;
}

std::vector<std::string> SplitTrimmed(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // A missing separator puts `end` at the end of the text, and `start` then passes it, which
    // ends the loop.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        std::string_view piece = text.substr(start, end - start);
        while (piece.starts_with(' ')) piece.remove_prefix(1);
        while (piece.ends_with(' ')) piece.remove_suffix(1);
        // Empty pieces are dropped, so several spaces in a row separate like one.
        if (!piece.empty()) pieces.emplace_back(piece);
        start = end + 1;
    }
    return pieces;
}

std::optional<float> ParseNumber(std::string_view text) {
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text has to be a finite number: '5s', '50%' and 'inf' give nothing. LastKeyTime
    // relies on this to pass over percentages.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

float ReadPositive(const Value& value) {
    const float number = value.AsFloat();
    if (number <= 0) value.Fail("expected a number above zero");
    return number;
}

float ReadNumber(const Value& map, std::string_view key, float otherwise) {
    const Value* value = map.Find(key);
    return value ? value->AsFloat() : otherwise;
}

bool ReadFlag(const Value& map, std::string_view key, bool otherwise) {
    const Value* value = map.Find(key);
    return value ? value->AsBool() : otherwise;
}

Vec2 ReadPoint(const Value& value) {
    if (!value.IsList() || value.Items().size() != 2) value.Fail("expected a point: [x, y]");
    return {value.Items()[0].AsFloat(), value.Items()[1].AsFloat()};
}

Vec2 ReadScale(const Value& value) {
    return value.IsList() ? ReadPoint(value) : Vec2(value.AsFloat());
}

Color ReadColor(const Value& value) {
    const std::optional<Color> color = Color::Parse(value.AsText());
    if (!color) value.Fail(fmt::format("expected a colour such as \"#ff86c0\", not '{}'", value.AsText()));
    return *color;
}

// The span looks into `value` without copying, so `value` has to outlive it. An empty list gives
// an empty span, which callers have to check.
std::span<const Value> OneOrMany(const Value& value) {
    return value.IsList() ? std::span<const Value>(value.Items()) : std::span(&value, 1);
}

}  // namespace engine::inline rig
