/*
 * Checks that DateTime counts, formats and parses moments exactly, and that WallClock keeps a
 * settable time across a summer time change. Several results depend on the process time zone, so
 * the fixture sets TZ before a test body and restores it afterwards, together with resetting the
 * engine's globals.
 */
#include "engine/core/DateTime.h"

#include <gmock/gmock.h>

#include "engine/core/Global.h"
#include "engine/core/WallClock.h"

namespace engine {
namespace {

/// Central Europe: UTC+1, and UTC+2 from 02:00 on 29 March 2026.
class DateTimeTest : public testing::Test {
protected:
    void SetUp() override { SetZone("CET-1CEST,M3.5.0,M10.5.0/3"); }

    void TearDown() override {
        ResetGlobals();
        SetZone(before ? before->c_str() : nullptr);
    }

    static void SetZone(const char* zone) {
        zone ? setenv("TZ", zone, 1) : unsetenv("TZ");
        tzset();
    }

    // Filled while the fixture is constructed, before SetUp overwrites TZ, and copied because
    // setenv may invalidate getenv's pointer. An empty optional means TZ was unset, and TearDown
    // unsets it again.
    std::optional<std::string> before = getenv("TZ") ? std::optional<std::string>(getenv("TZ")) : std::nullopt;
};

TEST_F(DateTimeTest, CountsFromYearOneAndStopsAtTheEnds) {
    // 719,162 days of 864,000,000,000 ticks, so a tick is 100 nanoseconds.
    EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime::Min().AddDays(-1).ToIso(), "0001-01-01T00:00:00.0000000");
    EXPECT_EQ(DateTime::Max().AddDays(1e30).ToIso(), "9999-12-31T23:59:59.9999999");
    EXPECT_EQ(DateTime(2024, 2, 28).AddDays(2), DateTime(2024, 3, 1));
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
}

TEST_F(DateTimeTest, WritesAndReadsPatterns) {
    const DateTime date(2024, 3, 5, 14, 7, 9);
    const std::pair<const char*, const char*> cases[] = {
        {"MM/dd/yyyy HH:mm:ss", "03/05/2024 14:07:09"},
        {"M/d/yy h:mm:ss tt", "3/5/24 2:07:09 PM"},
        {"MMMM dd, yyyy 'at' H:m:s.fff", "March 05, 2024 at 14:7:9.000"}};
    for (const auto& [pattern, text] : cases) {
        EXPECT_EQ(date.Format(pattern), text);
        EXPECT_EQ(DateTime::ParseExact(text, pattern), date) << text;
    }
    // One way to fail per text: nothing, a one-digit month, month 13, 30 February, a trailing
    // space, the wrong separator.
    for (const char* text : {"", "3/05/2024", "13/05/2024", "02/30/2024", "03/05/2024 ", "03-05-2024"}) {
        EXPECT_EQ(DateTime::ParseExact(text, "MM/dd/yyyy"), std::nullopt) << text;
    }
}

TEST_F(DateTimeTest, TheRoundTripFormKeepsTheMoment) {
    const std::pair<const char*, const char*> cases[] = {
        {"2024-03-05T14:22:33.1234567+01:00", "2024-03-05T14:22:33.1234567+01:00"},
        {"2024-07-05T14:22:33.1234567Z", "2024-07-05T16:22:33.1234567+02:00"},
        {"2024-03-05T20:00:00.0000000-03:30", "2024-03-06T00:30:00.0000000+01:00"},
        {"2024-03-05T14:22:33.0000001", "2024-03-05T14:22:33.0000001"}};
    // 20:00 at -03:30 is 23:30 UTC, hence 00:30 the next day at +01:00. Text without an offset
    // gets none back.
    for (const auto& [text, local] : cases) EXPECT_EQ(DateTime::ParseIso(text).value().ToIso(), local);
    EXPECT_EQ(DateTime::ParseIso("2024-03-05T14:22:33"), std::nullopt);
    EXPECT_EQ(DateTime::ParseIso("2024-03-05T14:22:33.1234567+1"), std::nullopt);
}

TEST_F(DateTimeTest, AVirtualClockMovesOnlyWhenToldAndCrossesSummerTime) {
    WallClock::Set(DateTime(2026, 3, 29, 1, 59, 59));
    EXPECT_EQ(WallClock::UtcNow().ToIso(), "2026-03-29T00:59:59.0000000Z");
    // 01:59:59 plus 1.5 s falls in the skipped hour and reads 03:00:00.5.
    WallClock::Advance(1.5);
    EXPECT_EQ(WallClock::Now().ToIso(), "2026-03-29T03:00:00.5000000+02:00");
    // A day is 24 elapsed hours, so 03:00 in summer time becomes 02:00 in winter time.
    WallClock::Skip(TimeSpan::FromDays(-1));
    EXPECT_EQ(WallClock::Now().ToIso(), "2026-03-28T02:00:00.5000000+01:00");
}

}  // namespace
}  // namespace engine
