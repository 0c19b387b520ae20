/*
 * A plain colour value with arithmetic for blending, and an interface through which tinted
 * components expose theirs. The operators treat alpha like the other channels and do not clamp, so
 * results can leave 0..1.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine::inline core {

/// Red, green, blue and straight alpha, each 0..1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    // Black underneath: halfway from here to white lies a half-transparent grey.
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    static constexpr Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        // Dividing by 255 makes the full byte exactly 1; 51 becomes 0.2.
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }

    /// Reads "#rgb", "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    // Fades alpha too: white times 0.5 is half transparent.
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    // Compares floats exactly, so computed colours may differ by rounding.
    constexpr bool operator==(const Color&) const = default;
};

/// A component with a colour that can be tweened and keyed.
class ITinted {
public:
    virtual ~ITinted() = default;

    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;

    void SetAlpha(float alpha) { SetColor(GetColor().WithAlpha(alpha)); }
};

}  // namespace engine::inline core
