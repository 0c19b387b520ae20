/*
 * Decodes, recases, parses and formats text by fixed tables and rules. Code points are read
 * through TakeCodePoint, which shortens the caller's view as it goes; changing case decodes,
 * shifts by the CAPITALS table and encodes again. Parsing trims and demands that the whole text is
 * a number. Pattern formatting rounds a string of decimal digits instead of the binary value, then
 * splits it around the point.
 */
#include "engine/core/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine::inline core::Strings {
namespace {

constexpr int DOUBLE_DIGITS = 15;
constexpr int FLOAT_DIGITS = 7;
constexpr char32_t REPLACEMENT = 0xFFFD;
/// The alphabets whose small letters lie a fixed distance after their capitals.
constexpr struct {
    // U+0410 plus 32 gives U+0430, while U+0400 needs 80 to reach U+0450. No shifted letter falls
    // into a later row, so the loops over this table need no break.
    char32_t first, last, distance;
} CAPITALS[] = {{'A', 'Z', 32},     {0xC0, 0xD6, 32},   {0xD8, 0xDE, 32},  {0x391, 0x3A1, 32},
                {0x3A3, 0x3A9, 32}, {0x400, 0x40F, 80}, {0x410, 0x42F, 32}};

/// Takes one code point off the front of a text that is not empty; for an invalid sequence, one byte.
std::optional<char32_t> TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The lead byte goes at once, the rest after full validation. In E2 82 41 the first two bytes
    // each fail alone and 41 still reads as "A".
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    const std::size_t more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    if (lead < 0xC0 || lead > 0xF4 || text.size() < more) return std::nullopt;
    // The mask keeps the lead's payload: 0x1F, 0x0F or 0x07 for one, two or three more bytes. E2
    // 82 AC gives 2, then 0x82, then 0x20AC.
    char32_t point = lead & (0x3F >> more);
    for (const char byte : text.substr(0, more)) {
        if ((byte & 0xC0) != 0x80) return std::nullopt;
        point = point << 6 | (byte & 0x3F);
    }
    constexpr char32_t LEAST[] = {0, 0x80, 0x800, 0x10000};
    // Refuses overlong forms, such as C0 80 for zero, along with surrogates and points past the
    // Unicode range.
    if (point < LEAST[more] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return std::nullopt;
    text.remove_prefix(more);
    return point;
}

template <class T>
std::optional<T> Parse(std::string_view text) {
    text = Trim(text);
    // from_chars takes no plus sign, so one is removed. "+-5" keeps its plus and fails; otherwise
    // it would read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const auto [stop, error] = std::from_chars(begin, end, value);
    // `stop` short of the end rejects "12px"; the finite test rejects "inf" and "nan", which
    // from_chars accepts for floating types.
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string General(double value, int digits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Zero is handled apart so that negative zero does not print as "-0".
    return value == 0 ? "0" : fmt::format("{:.{}G}", value, digits);
}

/// The digits of |value| × 10^decimals as a whole number. Rounding in decimal keeps 2.675 from becoming 2.67.
std::string ScaledDigits(double value, int significant, int decimals) {
    const std::string scientific = fmt::format("{:.{}e}", std::abs(value), significant - 1);
    const std::size_t mark = scientific.find('e');
    const int kept = *ParseInt(scientific.substr(mark + 1)) + 1 + decimals;
    // A negative `kept` means less than a tenth of the last decimal place, which cannot round up.
    if (kept < 0 || value == 0) return "";

    // The extra leading zero leaves room for a carry: 9.99 to one decimal goes from "099" to
    // "100". It also ends the carry loop, which has no other bound.
    std::string digits = '0' + Replace(scientific.substr(0, mark), ".", "");
    digits.resize(kept + 2, '0');
    bool carry = digits.back() >= '5';
    digits.pop_back();
    for (auto digit = digits.rbegin(); carry; ++digit) {
        carry = *digit == '9';
        *digit = carry ? '0' : static_cast<char>(*digit + 1);
    }
    return digits.erase(0, digits.find_first_not_of('0'));
}

// Writes 2.5 by "0.##" as follows: the digits are "250", the last two form the fraction "50", and
// its optional zero is dropped to give "2.5". For 0.05 the digits "5" are padded to "005", giving
// "0.05".
std::string ByPattern(double value, int significant, std::string_view pattern) {
    if (!std::isfinite(value)) return General(value, significant);
    const std::size_t point = std::min(pattern.find('.'), pattern.size());
    const std::string_view decimals = pattern.substr(std::min(point + 1, pattern.size()));
    const std::size_t leastWhole = std::ranges::count(pattern.substr(0, point), '0');
    const std::size_t leastDecimals = std::ranges::count(decimals, '0');

    const std::string digits = ScaledDigits(value, significant, static_cast<int>(decimals.size()));
    const std::size_t width = std::max(digits.size(), leastWhole + decimals.size());
    const std::string padded = std::string(width - digits.size(), '0') + digits;
    std::string fraction = padded.substr(width - decimals.size());
    while (fraction.size() > leastDecimals && fraction.back() == '0') fraction.pop_back();
    // The minus sign needs remaining digits, so -0.001 by "0.##" is "0".
    return fmt::format("{}{}{}{}", value < 0 && !digits.empty() ? "-" : "", padded.substr(0, width - decimals.size()),
                       fraction.empty() ? "" : ".", fraction);
}

}  // namespace

// Returns a view into the caller's text, which must outlive it.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view SPACE = " \t\n\v\f\r";
    text.remove_prefix(std::min(text.find_first_not_of(SPACE), text.size()));
    // On blank text the search returns npos, and adding 1 wraps to 0, giving an empty view.
    return text.substr(0, text.find_last_not_of(SPACE) + 1);
}

bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::to_string(fmt::join(pieces, separator));
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at the front forever, so it leaves the text unchanged. Inserted
    // text is not searched again: "aaa" with "aa" replaced by "b" gives "ba".
    for (std::size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string ToLower(std::string_view text) {
    std::u32string points = ToCodePoints(text);
    for (char32_t& point : points) {
        for (const auto [first, last, distance] : CAPITALS) {
            if (point >= first && point <= last) point += distance;
        }
    }
    return FromCodePoints(points);
}

std::string ToUpper(std::string_view text) {
    std::u32string points = ToCodePoints(text);
    for (char32_t& point : points) {
        for (const auto [first, last, distance] : CAPITALS) {
            if (point >= first + distance && point <= last + distance) point -= distance;
        }
    }
    return FromCodePoints(points);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Invalid bytes all decode to U+FFFD, so two texts that differ just in such bytes compare
    // equal.
    return ToLower(a) == ToLower(b);
}

std::u32string ToCodePoints(std::string_view text) {
    std::u32string points;
    while (!text.empty()) points += TakeCodePoint(text).value_or(REPLACEMENT);
    return points;
}

// Points are not validated here. 0x20AC takes two continuation bytes: E2 carries the top bits,
// then 82 and AC six bits each.
std::string FromCodePoints(std::u32string_view codePoints) {
    constexpr unsigned LEAD[] = {0, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t point : codePoints) {
        int more = point >= 0x10000 ? 3 : point >= 0x800 ? 2 : point >= 0x80 ? 1 : 0;
        text += static_cast<char>(LEAD[more] | point >> 6 * more);
        while (more-- > 0) text += static_cast<char>(0x80 | (point >> 6 * more & 0x3F));
    }
    return text;
}

std::size_t CountCodePoints(std::string_view text) {
    std::size_t count = 0;
    // Each invalid byte counts as one, which matches the length that ToCodePoints gives.
    for (; !text.empty(); ++count) TakeCodePoint(text);
    return count;
}

bool IsValidUtf8(std::string_view text) {
    while (!text.empty()) {
        if (!TakeCodePoint(text)) return false;
    }
    return true;
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

std::string FormatNumber(double value, std::string_view pattern) {
    return ByPattern(value, DOUBLE_DIGITS, pattern);
}

std::string FormatNumber(float value, std::string_view pattern) {
    // Seven digits hide what widening to double exposes: 0.1f shows as 0.1 rather than
    // 0.100000001.
    return ByPattern(value, FLOAT_DIGITS, pattern);
}

std::string FormatGeneral(double value) {
    return General(value, DOUBLE_DIGITS);
}

std::string FormatGeneral(float value) {
    return General(value, FLOAT_DIGITS);
}

std::string FormatRoundTrip(double value) {
    // The capital E matches FormatGeneral, and non-finite values go there for the same names.
    return std::isfinite(value) ? Replace(fmt::to_string(value), "e", "E") : General(value, DOUBLE_DIGITS);
}

std::string FormatBool(bool value) {
    return value ? "True" : "False";
}

}  // namespace engine::inline core::Strings
