/*
 * Brings an app id, the device's language, version numbers and dates into one fixed form, without
 * keeping any state. Reading a date goes in layers: `DateTimeParse` trims the text, `ParseAnyDate`
 * tries ISO and then the orders of day, month and year through `ParseInOrder`, and
 * `GetValidatedDate` has the last word. The first pattern that fits wins, so the order of the
 * tables decides how an ambiguous text is read. Versions and dates that cannot be read are logged
 * and answered with -1 or a fallback.
 */
#include "sdk/core/utils/SystemUtils.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/WallClock.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"

namespace sdk::inline core {
namespace {

// Must stay sorted: `GetSystemLanguageISOCode` looks codes up by binary search, which can miss one
// that is out of order.
constexpr auto LANGUAGES =
    std::to_array<std::string_view>({"af", "ar", "be", "bg", "ca", "cs", "da", "de", "el", "en", "es", "et", "eu", "fi",
                                     "fo", "fr", "he", "hu", "id", "is", "it", "ja", "ko", "lt", "lv", "nl", "no", "pl",
                                     "pt", "ro", "ru", "sk", "sl", "sr", "sv", "th", "tr", "uk", "vi", "zh"});
/// Norwegian's two written forms and the members of Serbo-Croatian.
constexpr std::pair<std::string_view, std::string_view> LANGUAGE_FAMILIES[] = {
    {"nb", "no"}, {"nn", "no"}, {"hr", "sr"}, {"bs", "sr"}, {"sh", "sr"}};

// The "/" is only a place for the separator: with ". " the day-first order becomes "d. M. yyyy".
constexpr std::string_view MONTH_FIRST = "M/d/yyyy", DAY_FIRST = "d/M/yyyy", YEAR_FIRST = "yyyy/M/d";
constexpr std::string_view DATE_SEPARATORS[] = {"/", ".", "-", ". "};
// Each is joined straight to the date, so it brings its own space or "T". The empty one accepts a
// date without a time.
constexpr std::string_view TIMES_OF_DAY[] = {" H:mm:ss", " h:mm:ss tt", " H.mm.ss",    ". H:mm:ss",    " H:mm",
                                             " h:mm tt", "TH:mm:ss",    " tt h:mm:ss", " H:mm:ss.fff", ""};

// No locale, a neutral one or plain "en" counts as American; "en_GB" does not.
bool DeviceWritesMonthFirst() {
    const std::string locale = Device::Locale();
    return locale.empty() || locale == "C" || locale == "POSIX" || locale == "en" || locale.ends_with("US");
}

// Tries up to 40 patterns, 4 separators by 10 times of day, and stops at the first that fits.
std::optional<DateTime> ParseInOrder(std::string_view text, std::string_view order) {
    for (const std::string_view separator : DATE_SEPARATORS) {
        const std::string day = Strings::Replace(order, "/", separator);
        for (const std::string_view time : TIMES_OF_DAY) {
            if (const auto date = DateTime::ParseExact(text, day + std::string(time))) return date;
        }
    }
    return std::nullopt;
}

std::optional<DateTime> ParseAnyDate(std::string_view text) {
    if (const auto date = DateTime::ParseIso(text)) return date;
    // "3/4/2024" fits both orders, so the device's own comes first: 4 March on an American device,
    // 3 April elsewhere.
    for (const std::string_view order : {DeviceWritesMonthFirst() ? MONTH_FIRST : DAY_FIRST,
                                         DeviceWritesMonthFirst() ? DAY_FIRST : MONTH_FIRST, YEAR_FIRST}) {
        if (const auto date = ParseInOrder(text, order)) return date;
    }
    return std::nullopt;
}

// Only the future is limited. The difference is negative for a past date, so however old it is, it
// passes.
bool IsPlausible(DateTime date) {
    return (date - WallClock::Now()).TotalSeconds() < SystemUtils::MAX_DATE_DIFF_SECONDS;
}

}  // namespace

std::string SystemUtils::GetBundleID(std::optional<std::string_view> bundleId) {
    constexpr std::string_view PREFIX = "air.";
    // An empty id that was given still counts as given; only an absent one falls back to the
    // setting.
    const std::string_view id = bundleId ? *bundleId : Settings::Get("bundle_id");
    return std::string(id.starts_with(PREFIX) ? id.substr(PREFIX.size()) : id);
}

std::string SystemUtils::GetSystemLanguageISOCode() {
    const std::string locale = Strings::ToLower(Device::Locale());
    // "pt-br" is cut to "pt". Without a separator the search gives npos, which keeps the whole
    // text.
    std::string_view language = std::string_view(locale).substr(0, locale.find_first_of("_-"));
    // Only general Chinese is known: a region or script makes it simplified or traditional.
    if (language == "zh" && language != locale) return "en";
    // Going on after a match does no harm, since no family in the table is itself listed as a
    // member.
    for (const auto& [member, family] : LANGUAGE_FAMILIES) {
        if (language == member) language = family;
    }
    return std::string(std::ranges::binary_search(LANGUAGES, language) ? language : "en");
}

int SystemUtils::ConvertVersionStringToCode(std::string_view version) {
    constexpr std::string_view CALLER = "SystemUtils.ConvertVersionStringToCode(string version)";
    std::int64_t code = 0;
    for (const std::string& piece : Strings::Split(version, '.')) {
        const std::optional<int> number = Strings::ParseInt(piece);
        if (!number) {
            Log::Error("{} - string parameter couldn't be converted into an int", CALLER);
            return -1;
        }
        // Each piece takes three decimal digits: "1.2.3" runs through 1, 1002 and 1002003, while
        // "1.2" ends at 1002.
        code = code * 1000 + *number;
        // Checked after every piece, so that the 64-bit product never starts from more than an int
        // and cannot overflow itself.
        if (!std::in_range<int>(code)) {
            Log::Error("{} - CHECKED and CAUGHT: the code of {} overflows 32 bits", CALLER, version);
            return -1;
        }
    }
    return static_cast<int>(code);
}

std::string SystemUtils::ConvertVersionCodeToString(int code) {
    // The first number is not cut to three digits: 1234005006 gives "1234_5_6".
    return fmt::format("{}_{}_{}", code / 1'000'000, code / 1000 % 1000, code % 1000);
}

DateTime SystemUtils::DateTimeParse(std::string_view text, DateTime fallback) {
    if (const std::optional<DateTime> date = ParseAnyDate(Strings::Trim(text)))
        return GetValidatedDate(*date, fallback);
    Log::Info("DateTime parse failed with error: the text is not a date");
    return fallback;
}

DateTime SystemUtils::DateTimeParse(std::string_view text) {
    return DateTimeParse(text, WallClock::Now());
}

// If today is 5 March 2024, "05/03/2024" read month first is 3 May, far over the limit; swapped it
// is 5 March, which is returned.
DateTime SystemUtils::GetValidatedDate(DateTime date, DateTime fallback) {
    if (IsPlausible(date)) return date;
    // The day takes the month's place here, so a day above 12 has no swapped form. This has to be
    // known before the swapped date is built.
    if (!DateTime::Exists(date.Year(), date.Day(), date.Month())) {
        Log::Info("GetValidatedDate failed to retrieve alternative date with error: there is no month {}", date.Day());
        return fallback;
    }
    // Built at midnight and then moved on by the time of day, so the swap changes neither the time
    // nor the kind.
    const DateTime swapped = DateTime(date.Year(), date.Day(), date.Month(), 0, 0, 0, date.Kind()) + date.TimeOfDay();
    return IsPlausible(swapped) ? swapped : fallback;
}

std::string SystemUtils::ConvertDoubleNullableToString(std::optional<double> value) {
    return value ? Strings::FormatRoundTrip(*value) : "";
}

std::string SystemUtils::ConvertIntegerNullableToString(std::optional<int> value) {
    return value ? std::to_string(*value) : "";
}

}  // namespace sdk::inline core
