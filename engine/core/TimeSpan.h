#pragma once

#include <cmath>
#include <compare>
#include <cstdint>

namespace engine::inline core {

/// A signed length of time, counted in ticks of 100 ns.
class TimeSpan {
public:
    static constexpr std::int64_t TICKS_PER_MILLISECOND = 10'000;
    static constexpr std::int64_t TICKS_PER_SECOND = 1000 * TICKS_PER_MILLISECOND;
    static constexpr std::int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
    static constexpr std::int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
    static constexpr std::int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

    constexpr TimeSpan() = default;

    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    static TimeSpan FromMilliseconds(double count) { return Of(count, TICKS_PER_MILLISECOND); }
    static TimeSpan FromSeconds(double count) { return Of(count, TICKS_PER_SECOND); }
    static TimeSpan FromMinutes(double count) { return Of(count, TICKS_PER_MINUTE); }
    static TimeSpan FromHours(double count) { return Of(count, TICKS_PER_HOUR); }
    static TimeSpan FromDays(double count) { return Of(count, TICKS_PER_DAY); }

    constexpr std::int64_t Ticks() const { return ticks; }

    /// The parts as a clock shows them: 90 minutes are 1 hour and 30 minutes. A negative span has negative parts.
    constexpr int Days() const { return static_cast<int>(ticks / TICKS_PER_DAY); }
    constexpr int Hours() const { return static_cast<int>(ticks / TICKS_PER_HOUR % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks / TICKS_PER_MINUTE % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks / TICKS_PER_SECOND % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks / TICKS_PER_MILLISECOND % 1000); }

    /// The whole span in one unit: 90 minutes are 1.5 hours.
    constexpr double TotalDays() const { return In(TICKS_PER_DAY); }
    constexpr double TotalHours() const { return In(TICKS_PER_HOUR); }
    constexpr double TotalMinutes() const { return In(TICKS_PER_MINUTE); }
    constexpr double TotalSeconds() const { return In(TICKS_PER_SECOND); }
    constexpr double TotalMilliseconds() const { return In(TICKS_PER_MILLISECOND); }

    constexpr TimeSpan operator-() const { return TimeSpan(-ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks + other.ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks - other.ticks); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks(ticks) {}

    /// Held to a little more than the calendar's length, so that no count overflows when added to a date.
    static TimeSpan Of(double count, std::int64_t unit) {
        constexpr double LIMIT = 4e18;
        return TimeSpan(std::llround(std::fmax(-LIMIT, std::fmin(count * static_cast<double>(unit), LIMIT))));
    }

    constexpr double In(std::int64_t unit) const { return static_cast<double>(ticks) / static_cast<double>(unit); }

    std::int64_t ticks = 0;
};

}  // namespace engine::inline core
