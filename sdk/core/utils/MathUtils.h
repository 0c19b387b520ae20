#pragma once

#include <string_view>

namespace sdk::inline core {

/// Reads numbers however the device that wrote them spelt them: "1.5", "1,5", "1,000.5" or "1.000,5".
class MathUtils {
public:
    /// Logs and answers `fallback` for a text that is no number.
    static double ParseDouble(std::string_view text, double fallback = 0);
    /// The same; "NaN" too gives `fallback`.
    static float ParseFloat(std::string_view text, float fallback = 0);
};

}  // namespace sdk::inline core
