/*
 * Converts between tick counts, calendar fields and text. Calendar work goes through std::chrono
 * days counted from 0001-01-01, and date arithmetic goes through `FromTicks`, which clamps the
 * result. `Format` and `ParseExact` share `Tokenize`, so a pattern splits into the same pieces for
 * both; parsing eats the text from the front, piece by piece, and succeeds only if nothing is
 * left. The ISO pair builds on these and adds the zone, with `WallClock` supplying the local
 * offset.
 */
#include "engine/core/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <stdexcept>
#include <vector>

#include "engine/core/WallClock.h"

namespace engine::inline core {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days FIRST_DAY = chrono::year(1) / 1 / 1;
constexpr std::int64_t MAX_TICKS =
    (chrono::sys_days(chrono::year(10000) / 1 / 1) - FIRST_DAY).count() * TimeSpan::TICKS_PER_DAY - 1;
constexpr std::size_t FRACTION_DIGITS = 7;
constexpr std::string_view ISO_PATTERN = "yyyy-MM-ddTHH:mm:ss.fffffff";
constexpr std::array<std::string_view, 12> MONTH_NAMES = {"January",   "February", "March",    "April",
                                                          "May",       "June",     "July",     "August",
                                                          "September", "October",  "November", "December"};

chrono::year_month_day CalendarDay(std::int64_t ticks) {
    return FIRST_DAY + chrono::days(ticks / TimeSpan::TICKS_PER_DAY);
}

chrono::year_month_day CalendarDay(int year, int month, int day) {
    return chrono::year(year) / month / day;
}

/// A piece of a pattern: a run of one field letter, or text that stands for itself (`field` is 0).
struct Token {
    char field;
    std::string_view text;
};

// The tokens hold views into `pattern`, so its characters must outlive them.
std::vector<Token> Tokenize(std::string_view pattern) {
    std::vector<Token> tokens;
    while (!pattern.empty()) {
        const char first = pattern.front();
        std::size_t length = 1;
        if (first == '\'') {
            // With no closing quote, `find` gives npos and the rest of the pattern is taken. The
            // `min` below then keeps the length within the pattern: for 'abc it cuts 3 + 2 = 5 to
            // 4.
            const std::string_view quoted = pattern.substr(1, pattern.find('\'', 1) - 1);
            tokens.push_back({0, quoted});
            length = std::min(quoted.size() + 2, pattern.size());
        } else if (std::string_view("yMdHhmsft").find(first) != std::string_view::npos) {
            length = std::min(pattern.find_first_not_of(first), pattern.size());
            tokens.push_back({first, pattern.substr(0, length)});
        } else {
            tokens.push_back({0, pattern.substr(0, 1)});
        }
        pattern.remove_prefix(length);
    }
    return tokens;
}

bool Take(std::string_view& text, std::string_view expected) {
    if (!text.starts_with(expected)) return false;
    text.remove_prefix(expected.size());
    return true;
}

/// A field of one letter takes one or two digits; a longer one exactly as many as it has letters.
bool TakeNumber(std::string_view& text, std::size_t letters, int& number) {
    // One letter reads up to 2 digits, four letters up to 4. The cap of 7 keeps the number within
    // an int, and a field of 8 letters or more cannot match.
    const std::size_t most = std::clamp<std::size_t>(letters, 2, FRACTION_DIGITS);
    std::size_t count = 0;
    for (number = 0; count < most && count < text.size() && text[count] >= '0' && text[count] <= '9'; ++count) {
        number = number * 10 + (text[count] - '0');
    }
    text.remove_prefix(count);
    return count >= letters;
}

bool TakeFraction(std::string_view& text, std::size_t letters, int& ticks) {
    const std::size_t before = text.size();
    if (!TakeNumber(text, letters, ticks)) return false;
    // Scales by the digits actually read: 123 becomes 1230000 ticks, which is 0.123 s.
    for (std::size_t digits = before - text.size(); digits < FRACTION_DIGITS; ++digits) ticks *= 10;
    return true;
}

// No name in the list begins another, so the first match is the only one.
bool TakeMonthName(std::string_view& text, int& month) {
    for (month = 1; month <= 12; ++month) {
        if (Take(text, MONTH_NAMES[month - 1])) return true;
    }
    return false;
}

std::optional<TimeSpan> ParseZone(std::string_view text) {
    if (text == "Z") return TimeSpan();
    const bool west = Take(text, "-");
    int hours = 0, minutes = 0;
    if (!west && !Take(text, "+")) return std::nullopt;
    if (!TakeNumber(text, 2, hours) || !Take(text, ":") || !TakeNumber(text, 2, minutes)) return std::nullopt;
    if (!text.empty() || hours > 23 || minutes > 59) return std::nullopt;
    // The sign covers both parts: -05:30 is -330 minutes.
    return TimeSpan::FromMinutes((hours * 60 + minutes) * (west ? -1 : 1));
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateKind kind) : kind(kind) {
    if (!Exists(year, month, day, hour, minute, second)) {
        throw std::out_of_range(fmt::format("There is no such date as {:04}-{:02}-{:02} {:02}:{:02}:{:02}", year, month,
                                            day, hour, minute, second));
    }
    const std::int64_t days = (chrono::sys_days(CalendarDay(year, month, day)) - FIRST_DAY).count();
    // `days` is 64 bits wide, so the whole product is too. 0001-01-02 01:00 gives 1 * 24 + 1 = 25
    // hours, or 90000 seconds, before the scaling to ticks.
    ticks = (((days * 24 + hour) * 60 + minute) * 60 + second) * TimeSpan::TICKS_PER_SECOND;
}

DateTime DateTime::Max() {
    return FromTicks(MAX_TICKS);
}

DateTime DateTime::UnixEpoch() {
    return {1970, 1, 1, 0, 0, 0, DateKind::Utc};
}

DateTime DateTime::FromTicks(std::int64_t ticks, DateKind kind) {
    DateTime date;
    date.ticks = std::clamp<std::int64_t>(ticks, 0, MAX_TICKS);
    date.kind = kind;
    return date;
}

bool DateTime::Exists(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int least, int most) { return value >= least && value <= most; };
    // The ranges come first, since chrono's month and day hold only small numbers and cannot be
    // relied on for others. `ok` then refuses days that the month lacks, such as 30 February, or
    // 29 February 2023.
    return within(year, 1, 9999) && within(month, 1, 12) && within(day, 1, 31) && within(hour, 0, 23) &&
           within(minute, 0, 59) && within(second, 0, 59) && CalendarDay(year, month, day).ok();
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(ticks).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks).day()));
}

DateTime DateTime::ToUtc() const {
    // An unspecified date is read as local here but as UTC in `ToLocal`. With an offset of +02:00,
    // 12:00 becomes 10:00 here and 14:00 there.
    return kind == DateKind::Utc ? *this : FromTicks(ticks - WallClock::LocalOffset(*this).Ticks(), DateKind::Utc);
}

DateTime DateTime::ToLocal() const {
    if (kind == DateKind::Local) return *this;
    return FromTicks(ticks + WallClock::LocalOffset(FromTicks(ticks, DateKind::Utc)).Ticks(), DateKind::Local);
}

std::string DateTime::Format(std::string_view pattern) const {
    std::string result;
    for (const auto [field, text] : Tokenize(pattern)) {
        const std::size_t letters = text.size();
        const auto number = [letters](int value) { return fmt::format("{:0{}}", value, letters); };
        switch (field) {
            case 'y': result += number(letters <= 2 ? Year() % 100 : Year()); break;
            case 'M': result += letters > 2 ? std::string(MONTH_NAMES[Month() - 1]) : number(Month()); break;
            case 'd': result += number(Day()); break;
            case 'H': result += number(Hour()); break;
            // Hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24 % 12 + 1 = 1.
            case 'h': result += number((Hour() + 11) % 12 + 1); break;
            case 'm': result += number(Minute()); break;
            case 's': result += number(Second()); break;
            // Cut, not rounded: 1239999 ticks by fff give 123.
            case 'f': result += fmt::format("{:07}", ticks % TimeSpan::TICKS_PER_SECOND).substr(0, letters); break;
            case 't': result += Hour() < 12 ? "AM" : "PM"; break;
            default: result += text;
        }
    }
    return result;
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern) {
    // Fields that the pattern lacks keep these values, so a time alone lands on 0001-01-01.
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, fraction = 0;
    bool afternoon = false;
    for (const auto [field, piece] : Tokenize(pattern)) {
        const std::size_t letters = piece.size();
        bool matches = false;
        switch (field) {
            case 'y':
                matches = TakeNumber(text, letters, year);
                if (letters <= 2) year += 2000;
                break;
            case 'M': matches = letters > 2 ? TakeMonthName(text, month) : TakeNumber(text, letters, month); break;
            case 'd': matches = TakeNumber(text, letters, day); break;
            case 'H': matches = TakeNumber(text, letters, hour); break;
            case 'h':
                matches = TakeNumber(text, letters, hour) && hour <= 12;
                // 12 becomes 0 so that 12 AM is midnight; the step after the loop turns 12 PM into
                // 0 + 12 = 12.
                hour %= 12;
                break;
            case 'm': matches = TakeNumber(text, letters, minute); break;
            case 's': matches = TakeNumber(text, letters, second); break;
            case 'f': matches = TakeFraction(text, letters, fraction); break;
            case 't':
                afternoon = Take(text, "PM");
                matches = afternoon || Take(text, "AM");
                break;
            default: matches = Take(text, piece);
        }
        if (!matches) return std::nullopt;
    }
    // This waits for the end of the loop because AM or PM may come before the hour in the pattern.
    // An hour of 14 read by HH stays as it is.
    if (afternoon && hour < 12) hour += 12;
    if (!text.empty() || !Exists(year, month, day, hour, minute, second)) return std::nullopt;
    return DateTime(year, month, day, hour, minute, second) + TimeSpan::FromTicks(fraction);
}

std::string DateTime::ToIso() const {
    const std::string text = Format(ISO_PATTERN);
    if (kind != DateKind::Local) return kind == DateKind::Utc ? text + 'Z' : text;
    const TimeSpan offset = WallClock::LocalOffset(*this);
    // The sign comes from the whole offset, since in -00:30 the hours are 0 and carry none.
    return fmt::format("{}{}{:02}:{:02}", text, offset < TimeSpan() ? '-' : '+', std::abs(offset.Hours()),
                       std::abs(offset.Minutes()));
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    // Each field of this pattern takes exactly as many characters as it has letters, so the date
    // is the first 27 characters. A shorter text fails here, before the second `substr`, which
    // would throw past the end.
    const std::optional<DateTime> date = ParseExact(text.substr(0, ISO_PATTERN.size()), ISO_PATTERN);
    if (!date || text.size() == ISO_PATTERN.size()) return date;
    const std::optional<TimeSpan> offset = ParseZone(text.substr(ISO_PATTERN.size()));
    if (!offset) return std::nullopt;
    // Subtracting the offset gives the UTC reading, still of unspecified kind, which `ToLocal`
    // takes for UTC: 12:00 at +02:00 is 10:00 UTC.
    return (*date - *offset).ToLocal();
}

}  // namespace engine::inline core
