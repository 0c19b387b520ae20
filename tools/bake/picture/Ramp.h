#pragma once

#include <array>
#include <glm/vec4.hpp>
#include <optional>
#include <string>

namespace tools::inline bake {

/// Red, green, blue and straight alpha, each 0 to 1.
using Rgba = glm::dvec4;

/// Reads `#rgb`, `#rgba`, `#rrggbb`, `#rrggbbaa`, `white`, `black` and `transparent`.
std::optional<Rgba> ParseRgba(std::string_view text);
std::string ToHex(Rgba color);

enum class Tone { Light, Base, Shade, Line };

std::optional<Tone> ParseTone(std::string_view name);

/// The four tones in which one material is drawn.
struct Ramp {
    std::array<Rgba, 4> tones;

    /// Makes up the other tones as the hand-picked ramps have them: shadows are richer, and lean towards violet.
    static Ramp Derive(Rgba base);
    Rgba operator[](Tone tone) const { return tones[static_cast<int>(tone)]; }
};

}  // namespace tools::inline bake
