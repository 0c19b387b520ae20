/*
 * Checks the small helpers that read numbers, versions, languages and dates written in differing
 * ways, and the clocks that give the length of a frame. Most tests are tables of input and
 * expected result, with a fallback value that no valid row gives, so a refused text can be told
 * from a parsed one.
 */
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "sdk/core/debug/PackageVersions.h"
#include "sdk/core/utils/MathUtils.h"
#include "sdk/core/utils/SystemUtils.h"
#include "sdk/core/utils/TimeUtils.h"
#include "tests/support/SdkTest.h"

namespace sdk {
namespace {

using UtilsTest = tests::SdkTest;

TEST_F(UtilsTest, ReadsNumbersOfAnyLocale) {
    // With both signs present the later one marks the decimals, so "1.000,5" and "1,000.5" are
    // both 1000.5. Text that cannot be settled this way gives the fallback, 7.
    const std::pair<const char*, double> cases[] = {
        {"1,5", 1.5}, {" -1.5e1 ", -15}, {"1.000,5", 1000.5}, {"1,000.5", 1000.5}, {"1,2,3", 7}, {"1.0,0.5", 7},
        {"", 7}};
    for (const auto& [text, value] : cases) EXPECT_EQ(MathUtils::ParseDouble(text, 7), value) << text;
    EXPECT_EQ(MathUtils::ParseFloat("NaN", 7), 7);
}

TEST_F(UtilsTest, ConvertsVersions) {
    // Each part is added after multiplying by 1,000, so "1.2" gives 1 * 1,000 + 2 and not the code
    // of 1.2.0. Four parts starting with 3 would come to 3,000,000,000, beyond an int.
    const std::pair<const char*, int> cases[] = {{"1.2.3", 1'002'003}, {"1.2", 1002}, {"1.x.3", -1}, {"3.0.0.0", -1}};
    for (const auto& [text, code] : cases) EXPECT_EQ(SystemUtils::ConvertVersionStringToCode(text), code) << text;
    // Each refused version logs an error, and the fixture fails a test that leaves errors untaken.
    EXPECT_EQ(TakeErrors().size(), 2u);
    EXPECT_EQ(SystemUtils::ConvertVersionCodeToString(12'034'005), "12_34_5");
    PackageVersions::Init([this](auto& rows) { logged.push_back(rows.at(0).ToString()); });
    EXPECT_THAT(logged, testing::Contains("Orvanta Base: 2.0.138 April 23, 2024"));
    EXPECT_EQ(PackageVersion{"OrvaAdsPackage"}.GetFormattedName(), "Orva Ads Package");
}

TEST_F(UtilsTest, NamesTheLanguage) {
    const std::pair<const char*, const char*> cases[] = {{"pt_BR.UTF-8", "pt"}, {"nb_NO", "no"}, {"zh", "zh"},
                                                         {"zh_TW", "en"},       {"cy_GB", "en"}, {"C", "en"}};
    for (const auto& [locale, code] : cases) {
        Settings::Set("language", locale);
        EXPECT_EQ(SystemUtils::GetSystemLanguageISOCode(), code) << locale;
    }
}

TEST_F(UtilsTest, ReadsOldDatesAndDistrustsTheFuture) {
    WallClock::Set(DateTime(2026, 3, 5, 12));
    const DateTime fallback(2000, 1, 1);
    // Now is noon on 5 March 2026. The locale decides between day first and month first, unless
    // that gives no date, as with month 25, or one too far ahead: "03/05" in German would be 3
    // May, so it is read as 5 March. Six days ahead is still believed; a month is not.
    const std::tuple<const char*, const char*, DateTime> cases[] = {
        {"en_US", "02/01/2026 10:00:00", {2026, 2, 1, 10}},
        {"de_DE", "02.01.2026 10:00:00", {2026, 1, 2, 10}},
        {"en_US", "25/12/2025 1:00:00 PM", {2025, 12, 25, 13}},
        {"en_US", "2026-03-11 10:00", {2026, 3, 11, 10}},
        {"de_DE", "03/05/2026 10:00:00", {2026, 3, 5, 10}},
        {"en_US", "04/05/2026 10:00:00", fallback},
        {"en_US", "04/20/2026 10:00:00", fallback},
        {"en_US", "yesterday", fallback}};
    for (const auto& [locale, text, date] : cases) {
        Settings::Set("language", locale);
        EXPECT_EQ(SystemUtils::DateTimeParse(text, fallback).ToIso(), date.ToIso()) << text;
    }
}

TEST_F(UtilsTest, FrameClocksNeverGiveTheLengthOfALongPauseNorZero) {
    App::SetPaused(true);
    App::RunFrame(60);
    App::SetPaused(false);
    // The order of the rows matters. The first frame after the pause is held to the caps, the next
    // passes uncut, and one of no length gives the smallest positive float, so that dividing by it
    // is no division by zero.
    const std::tuple<double, float, float> cases[] = {
        {0.1, Time::MAX_DELTA, TimeUtils::DEFAULT_UNSCALED_DELTA_TIME_CAP},
        {0.25, 0.25f, 0.25f},
        {0, std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::denorm_min()}};
    for (const auto& [frame, capped, unscaled] : cases) {
        App::RunFrame(frame);
        EXPECT_EQ(TimeUtils::capped_unscaled_delta_time(), capped) << frame;
        EXPECT_EQ(TimeUtils::unscaled_delta_time(), unscaled) << frame;
    }
}

}  // namespace
}  // namespace sdk
