/*
 * Turns tagged text into plain text and a list of runs that each carry one look. The parser walks
 * the source from the left, one tag or one stretch of letters at a time. Tags push and pop
 * settings on three separate stacks, and letters take whatever is on top of each. As the stacks
 * are independent, tags of different kinds may overlap without being closed in order.
 */
#include "engine/render/text/RichText.h"

#include <algorithm>
#include <charconv>

namespace engine::inline render {
namespace {

/// About the width of a digit. A cell tag whose width cannot be read gets this one.
constexpr float DIGIT_CELL = 0.6f;

constexpr std::pair<std::string_view, std::string_view> NAMED_COLORS[] = {
    {"black", "#000000"}, {"white", "#ffffff"},  {"grey", "#808080"},   {"red", "#ff0000"},   {"green", "#00c000"},
    {"blue", "#0000ff"},  {"yellow", "#ffeb04"}, {"orange", "#ff8000"}, {"purple", "#a020f0"}};

// Names match in lower case only; any other text goes to Color::Parse as it stands.
std::optional<Color> ReadColor(std::string_view text) {
    for (const auto& [name, hex] : NAMED_COLORS) {
        if (text == name) text = hex;
    }
    return Color::Parse(text);
}

/// "0.6em", "60%" or a length in the units of the font size, as a number of ems.
std::optional<float> ReadEms(std::string_view text, float fontSize) {
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars also reads inf and nan, so these are refused along with zero and negative
    // numbers.
    if (error != std::errc{} || !std::isfinite(number) || number <= 0) return std::nullopt;
    const std::string_view unit = text.substr(end - text.data());
    if (unit == "em") return number;
    if (unit == "%") return number / 100;
    // A bare 18 at font size 36 gives 0.5.
    if (unit.empty() && fontSize > 0) return number / fontSize;
    return std::nullopt;
}

// Good for one Parse only, which moves the result out.
class Parser {
public:
    explicit Parser(float fontSize) : fontSize(fontSize) {}

    RichText Parse(std::string_view source) {
        while (!source.empty()) {
            // The search stops at a second opening bracket too, so a stray one just before a tag
            // stays text and the tag is still read.
            const std::size_t close = source.starts_with('<') ? source.find_first_of("<>", 1) : source.npos;
            if (close != source.npos && source[close] == '>' && ApplyTag(source.substr(1, close - 1))) {
                source.remove_prefix(close + 1);
            } else {
                // Searching from 1 takes at least one byte, so a bracket that opens no known tag
                // is passed over and the loop moves on.
                const std::size_t length = std::min(source.find('<', 1), source.size());
                Append(source.substr(0, length));
                source.remove_prefix(length);
            }
        }
        return std::move(text);
    }

private:
    void Append(std::string_view letters) {
        const std::size_t begin = text.plain.size();
        text.plain += letters;
        // An inner setting replaces the outer one: 50% within 50% is still a scale of 0.5.
        text.runs.push_back({begin, text.plain.size(), {colors.back(), scales.back(), cellWidths.back()}});
    }

    // False for an unknown tag, or a colour or size that cannot be read; Parse then keeps the tag
    // as text.
    bool ApplyTag(std::string_view tag) {
        const std::string_view name = tag.substr(0, tag.find('='));
        // The min keeps substr from throwing when there is no equals sign; the value is then
        // empty.
        std::string_view value = tag.substr(std::min(name.size() + 1, tag.size()));
        if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"'))
            value = value.substr(1, value.size() - 2);

        const auto open = [](auto& stack, const auto& setting) {
            // NOLINTNEXTLINE(bugprone-optional-value-conversion): the other stacks hold plain values
            if (setting) stack.push_back(*setting);
            return setting.has_value();
        };
        const auto close = [](auto& stack) {
            // The bottom entry is the default and must stay, because Append reads the top of each
            // stack. A surplus closing tag is swallowed.
            if (stack.size() > 1) stack.pop_back();
            return true;
        };
        if (name == "color") return open(colors, ReadColor(value));
        if (name == "size") return open(scales, ReadEms(value, fontSize));
        if (name == "mspace") return open(cellWidths, std::optional(ReadEms(value, fontSize).value_or(DIGIT_CELL)));
        if (name == "/color") return close(colors);
        if (name == "/size") return close(scales);
        if (name == "/mspace") return close(cellWidths);
        if (name == "br") Append("\n");
        // Our one face is bold already, and has neither italics nor pictures.
        return name == "br" || name == "b" || name == "/b" || name == "i" || name == "/i" || name == "sprite";
    }

    float fontSize;
    RichText text;
    std::vector<std::optional<Color>> colors{std::nullopt};
    std::vector<float> scales{1.f}, cellWidths{0.f};
};

}  // namespace

RichText RichText::Parse(std::string_view source, float fontSize) {
    return Parser(fontSize).Parse(source);
}

// Gives one run with the default look even for an empty text, where Parse gives none.
RichText RichText::Verbatim(std::string_view source) {
    return {std::string(source), {{0, source.size(), {}}}};
}

}  // namespace engine::inline render
