/*
 * Parses hex colours strictly: a missing `#`, a stray character or another length gives nothing.
 */
#include "engine/core/Color.h"

#include <charconv>

#include "engine/core/Math.h"

namespace engine::inline core {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    uint32_t bits = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), bits, 16);
    if (error != std::errc() || end != text.end()) return std::nullopt;
    switch (text.size()) {
        // Times 17 doubles a digit: #f80 gives 15 * 17 = 255, 8 * 17 = 136 and 0.
        case 3: return FromBytes((bits >> 8) * 17, (bits >> 4 & 15) * 17, (bits & 15) * 17);
        // Narrowing to `uint8_t` keeps just the lowest byte of each shift.
        case 6: return FromBytes(bits >> 16, bits >> 8, bits);
        case 8: return FromBytes(bits >> 24, bits >> 16, bits >> 8, bits);
        default: return std::nullopt;
    }
}

}  // namespace engine::inline core
