#include "sdk/core/utils/MathUtils.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "sdk/Sdk.h"

namespace sdk::inline core {
namespace {

/// Of two different separators the later is the decimal one and the other groups thousands: no locale that accepts
/// such a text reads it otherwise.
std::string WithDecimalPoint(std::string_view text) {
    std::string plain(text);
    if (Strings::Contains(text, ".") && Strings::Contains(text, ",")) {
        std::erase(plain, text.rfind('.') > text.rfind(',') ? ',' : '.');
    }
    return Strings::Replace(plain, ",", ".");
}

double Parse(std::string_view text, double fallback, std::string_view caller) {
    using Limits = std::numeric_limits<double>;
    if (text == "NaN") return Limits::quiet_NaN();
    if (text == "Infinity") return Limits::infinity();
    if (text == "-Infinity") return -Limits::infinity();
    if (const std::optional<double> value = Strings::ParseDouble(WithDecimalPoint(text))) return *value;
    Log::Info("{} parse failed with error: the text is not a number", caller);
    return fallback;
}

}  // namespace

double MathUtils::ParseDouble(std::string_view text, double fallback) {
    return Parse(text, fallback, "ParseDouble");
}

float MathUtils::ParseFloat(std::string_view text, float fallback) {
    const double value = Parse(text, fallback, "ParseFloat");
    const auto narrowed = static_cast<float>(value);
    return std::isnan(value) || std::isinf(narrowed) != std::isinf(value) ? fallback : narrowed;
}

}  // namespace sdk::inline core
