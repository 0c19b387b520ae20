#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/TimeSpan.h"

namespace engine::inline core {

/// Which clock a date was read from.
enum class DateKind { Unspecified, Utc, Local };

/// A clock reading: ticks of 100 ns since 0001-01-01 00:00 in the Gregorian calendar, up to the end of year 9999.
/// Comparing and subtracting look at the readings alone, whatever their kinds. Arithmetic stops at the two ends of the
/// calendar. The present comes from WallClock.
class DateTime {
public:
    /// The earliest date.
    constexpr DateTime() = default;
    /// Throws std::out_of_range for a date that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateKind kind = DateKind::Unspecified);

    static constexpr DateTime Min() { return {}; }
    static DateTime Max();
    static DateTime UnixEpoch();
    static DateTime FromTicks(std::int64_t ticks, DateKind kind = DateKind::Unspecified);
    static bool Exists(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    std::int64_t Ticks() const { return ticks; }
    DateKind Kind() const { return kind; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ticks % TimeSpan::TICKS_PER_DAY); }
    /// Midnight at the start of this day.
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }

    /// The same moment on the other clock. An unspecified date is taken to need the conversion.
    DateTime ToUtc() const;
    DateTime ToLocal() const;
    /// Seconds since 1970-01-01 00:00 UTC, with fraction.
    double ToUnixSeconds() const { return (ToUtc() - UnixEpoch()).TotalSeconds(); }

    /// Writes the date by a pattern such as "MM/dd/yyyy HH:mm:ss": yyyy, yy, MMMM (English month), MM, M, dd, d, HH, H,
    /// hh, h (12-hour), tt (AM or PM), mm, m, ss, s, f to fffffff. Anything else, and 'quoted text', stands for itself.
    std::string Format(std::string_view pattern) const;
    /// Reads a text that matches the whole of such a pattern.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);

    /// The round-trip form, 2024-03-05T14:22:33.1234567, then the offset (+01:00) if local or Z if universal.
    std::string ToIso() const;
    /// Reads exactly the round-trip form. A text with an offset or Z gives that moment in local time.
    static std::optional<DateTime> ParseIso(std::string_view text);

    DateTime operator+(TimeSpan span) const { return FromTicks(ticks + span.Ticks(), kind); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(ticks - other.ticks); }
    bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    std::strong_ordering operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

private:
    std::int64_t ticks = 0;
    DateKind kind = DateKind::Unspecified;
};

}  // namespace engine::inline core
