#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "sdk/Sdk.h"

namespace sdk::inline core {

class PlatformUtils {
public:
    /// The name under which the maker's services know this app, whatever it runs on.
    static std::string GetCurrentPlatformName() { return "android"; }
};

class SystemUtils {
public:
    static constexpr int MAX_DATE_DIFF_SECONDS = 7 * 24 * 60 * 60;

    /// The given id, or else the app's own, without a leading "air.".
    static std::string GetBundleID(std::optional<std::string_view> bundleId = std::nullopt);
    /// The device's language as an ISO 639-1 code; "en" for one that the maker's services do not know.
    static std::string GetSystemLanguageISOCode();

    /// "1.2.3" gives 1002003. Logs an error and answers -1 for a text that is no version.
    static int ConvertVersionStringToCode(std::string_view version);
    /// 1002003 gives "1_2_3".
    static std::string ConvertVersionCodeToString(int code);

    /// Reads a date as any locale may have written it, the device's own order of day and month first, and passes it
    /// through `GetValidatedDate`. Answers `fallback`, or else now, for a text that is no date.
    static DateTime DateTimeParse(std::string_view text, DateTime fallback);
    static DateTime DateTimeParse(std::string_view text);
    /// A date a week or more ahead was probably read with day and month swapped: answers the swapped date if that is
    /// plausible, and else `fallback`.
    static DateTime GetValidatedDate(DateTime date, DateTime fallback);

    /// An empty text, or 0, for none.
    static std::string ConvertDoubleNullableToString(std::optional<double> value);
    static double ConvertDoubleNullableToDouble(std::optional<double> value) { return value.value_or(0); }
    static std::string ConvertIntegerNullableToString(std::optional<int> value);
    static int ConvertIntegerNullableToInteger(std::optional<int> value) { return value.value_or(0); }
};

}  // namespace sdk::inline core
