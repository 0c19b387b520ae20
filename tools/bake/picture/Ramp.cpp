/*
 * Reads and writes colours and derives the four tones of a material from one base colour. The
 * derivation goes through hue, saturation and value, where a tone is a shift of hue, a change of
 * richness and a step in brightness. Colours that can't be read give an empty result rather than
 * an error.
 */
#include "tools/bake/picture/Ramp.h"

#include <fmt/format.h>
#include <charconv>
#include <glm/glm.hpp>

namespace tools::inline bake {
namespace {

// These split the hue circle in two, so that each side can turn towards violet the shorter way.
constexpr double VIOLET = 260, LIME = 75;

/// Hue in degrees, saturation and value.
glm::dvec3 ToHsv(Rgba c) {
    const double high = std::max({c.r, c.g, c.b}), range = high - std::min({c.r, c.g, c.b});
    // Greys have no hue and would divide by 0.
    if (range == 0) return {VIOLET, 0, high};
    const double sixths = high == c.r   ? (c.g - c.b) / range
                          : high == c.g ? 2 + (c.b - c.r) / range
                                        : 4 + (c.r - c.g) / range;
    // Reds that lean to blue come out negative and wrap: (1, 0, 0.5) gives -30, then 330.
    return {glm::mod(sixths * 60, 360.0), range / high, high};
}

Rgba FromHsv(double hue, double saturation, double value, double alpha) {
    // Three shifted waves, one per channel. Hue 60 gives (1, 5, 3), then (2, 2, 0), and at last
    // (1, 1, 0), yellow. Hues outside 0 to 360 wrap.
    const glm::dvec3 pure = glm::clamp(glm::abs(glm::mod(hue / 60 + glm::dvec3(0, 4, 2), 6.0) - 3.0) - 1.0, 0.0, 1.0);
    return {value * glm::mix(glm::dvec3(1), pure, std::min(saturation, 1.0)), alpha};
}

}  // namespace

std::optional<Rgba> ParseRgba(std::string_view text) {
    if (text == "white") return Rgba(1);
    if (text == "black") return Rgba(0, 0, 0, 1);
    if (text == "transparent") return Rgba(1, 1, 1, 0);
    if (!text.starts_with('#')) return {};
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return {};

    const std::size_t digits = text.size() <= 4 ? 1 : 2;
    // Starts at 1, so a colour without alpha digits is opaque.
    Rgba color(1);
    for (int channel = 0; !text.empty(); ++channel, text.remove_prefix(digits)) {
        unsigned value = 0;
        const char* const begin = text.data();
        // Parsing stops at the first character that isn't a hex digit, and so falls short of the
        // end.
        if (std::from_chars(begin, begin + digits, value, 16).ptr != begin + digits) return {};
        color[channel] = value / (digits == 1 ? 15.0 : 255.0);
    }
    return color;
}

std::string ToHex(Rgba color) {
    const glm::ivec4 bytes(glm::round(glm::clamp(color, 0.0, 1.0) * 255.0));
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", bytes.r, bytes.g, bytes.b, bytes.a);
}

std::optional<Tone> ParseTone(std::string_view name) {
    if (name == "light") return Tone::Light;
    if (name == "base") return Tone::Base;
    if (name == "shade") return Tone::Shade;
    if (name == "line" || name == "dark") return Tone::Line;
    return {};
}

Ramp Ramp::Derive(Rgba base) {
    const glm::dvec3 hsv = ToHsv(base);
    const double hue = hsv.x, saturation = hsv.y, value = hsv.z;
    const double lean = hue < LIME || hue > VIOLET ? -1 : 1;
    const double richness = saturation < 0.03 ? 0.65 : 1;
    return {{
        FromHsv(hue - 4 * lean, std::max(0.0, saturation * 0.5 - 0.03), glm::mix(value, 1.0, value * 0.9), base.a),
        base,
        FromHsv(hue + 6 * lean, (saturation + 0.15) * richness, value * (0.94 - 0.06 * saturation), base.a),
        FromHsv(hue + 13 * lean, (0.42 + 0.64 * saturation) * richness, value * (0.76 - 0.08 * saturation), base.a),
    }};
}

}  // namespace tools::inline bake
