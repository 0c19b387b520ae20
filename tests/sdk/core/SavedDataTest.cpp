/*
 * Follows the store through whole runs: what the files hold to the byte, when they are written,
 * and what comes back after a restart. Many tests write, restart on the same folder and read
 * again, because within one run the values could come from memory. The preferences mirror the
 * store, so a test that is about the file has to remove them or read the file itself. The last
 * test covers the indicators, which keep their state here.
 */
#include "sdk/core/SavedData.h"

#include "engine/core/WallClock.h"
#include "engine/platform/Preferences.h"
#include "sdk/core/IndicatorManager.h"
#include "sdk/core/save/SaveFile.h"
#include "tests/support/SdkTest.h"

namespace sdk {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;
using SavedDataTest = tests::SdkTest;

// Spells one pair just as the file lays it out, tabs included. Nothing is escaped here, so callers
// pass text that is already escaped.
std::string PairText(std::string_view key, std::string_view value) {
    return fmt::format("\n\t\t{{\n\t\t\t\"k\":\"{}\",\n\t\t\t\"v\":\"{}\"\n\t\t}}", key, value);
}

TEST_F(SavedDataTest, TheFirstRunWritesTheFileAtOnceAndTheSecondCountsOn) {
    // The 25 milliseconds turn up again as the "025" that begins the player id and as the fraction
    // of the first launch's timestamp.
    WallClock::Set(DateTime(2026, 3, 5, 14, 0, 0, DateKind::Utc).AddSeconds(0.025));
    EXPECT_FALSE(SavedData::HasKey("Coins"));  // Starts the store ahead of the driver.
    StartDriver();
    SavedData::Drain();

    const std::string id = SavedData::player_id();
    EXPECT_THAT(id, MatchesRegex("025[0-9A-Z]{13}"));
    EXPECT_TRUE(SavedData::first_run());
    std::string expected = "{\n\t\"pairs\":[" + PairText("last_launch_version_code", "1000000") + ',' +
                           PairText("player_id", id) + ',' + PairText("session_num", "1") + ',' +
                           PairText("total_play_time", "0") + ',' +
                           PairText("first_launch_timestamp", "1772719200.025") + ',' +
                           PairText("first_launch_version_code", "1000000") + "\n\t]\n}\n";
    expected.resize(100'000, ' ');
    EXPECT_EQ(ReadFile(SaveFile::MAIN), expected);
    // The first write leaves the temporary file beside the main one and has no older state to back
    // up. After the second run it is the other way round: a backup and no temporary file.
    EXPECT_EQ(ReadFile(SaveFile::TEMP), expected);
    EXPECT_FALSE(HasFile(SaveFile::BACKUP));

    RunSeconds(2.6);
    Restart();
    Settings::Set("app_version", "1.2.3");
    StartDriver();
    SavedData::Drain();
    EXPECT_FALSE(SavedData::first_run());
    EXPECT_EQ(SavedData::session_num(), 2);
    EXPECT_EQ(SavedData::player_id(), id);
    // The 2.6 seconds played are counted as 3, not cut to 2.
    EXPECT_EQ(SavedData::total_play_time(), 3);
    EXPECT_EQ(SavedData::first_launch_timestamp(), 1772719200.025);
    // The accessor still tells the version of the run before, 1.0.0, while the stored value is
    // already this run's: 1.2.3 gives 1 * 1,000,000 + 2 * 1,000 + 3.
    EXPECT_EQ(SavedData::last_launch_version_code(), 1'000'000);
    EXPECT_EQ(SavedData::GetInt("last_launch_version_code"), 1'002'003);
    EXPECT_THAT(ReadFile(SaveFile::BACKUP), HasSubstr(PairText("session_num", "1")));
    EXPECT_FALSE(HasFile(SaveFile::TEMP));
}

TEST(SaveFileTest, PadsByCharacters) {
    // One character short of the full length leaves room for the line break alone; a text that is
    // already long enough gets none.
    EXPECT_EQ(SaveFile::AddPadding(std::string(99'999, 'x')), std::string(99'999, 'x') + '\n');
    EXPECT_EQ(SaveFile::AddPadding(std::string(100'000, 'x')).size(), 100'000u);
    // "ë" is one character but two bytes, so 100,000 characters make 100,001 bytes.
    EXPECT_EQ(SaveFile::AddPadding("ë").size(), 100'001u);
}

TEST_F(SavedDataTest, AutosavesASecondAfterTheFirstChange) {
    StartDriver();
    SavedData::SetInt("a", 1);
    RunSeconds(0.6);
    // A later change must not put the save off. It is due 1 second after "a"; were the wait begun
    // anew here, nothing would be written until 1.6 seconds, and the check at 1.1 would fail.
    SavedData::SetInt("b", 2);
    RunSeconds(0.3);
    EXPECT_THAT(ReadFile(SaveFile::MAIN), Not(HasSubstr(PairText("a", "1"))));
    RunSeconds(0.2);
    EXPECT_THAT(ReadFile(SaveFile::MAIN), HasSubstr(PairText("a", "1") + ',' + PairText("b", "2")));
    EXPECT_THAT(ReadFile("preferences.json"), HasSubstr(R"("b": "2")"));
}

TEST_F(SavedDataTest, KeepsWhatIsStoredWhileTheAppEnds) {
    struct LateWriter final : Component {
        // Runs while the app is ending, so the 8 is kept only if the last save comes after the
        // objects are destroyed.
        void OnDestroyed() override { SavedData::SetInt("Coins", 8); }
    };
    StartDriver();
    Object::Create("Late").AddComponent<LateWriter>();
    SavedData::SetInt("Coins", 7);
    Restart();
    EXPECT_EQ(SavedData::GetInt("Coins"), 8);
}

TEST_F(SavedDataTest, AnyTextAndAnyJsonSurviveRestarts) {
    // Covers quotes, backslashes, JSON plain and already escaped, control characters and a zero
    // byte, which needs the explicit length of 3 to get into the string.
    const std::vector<std::string> texts = {R"(say "hi")",         R"(C:\new\)",
                                            R"({"a":"b"})",        R"({\"a\":\"b\"})",
                                            R"({"a":"x\"y\\\n"})", R"(["\u00e9",{"k":""}])",
                                            "tab\tline\n\x01",     "Zoë 🦄",
                                            std::string("a\0b", 3)};
    StartDriver();
    for (const std::string& text : texts) {
        SavedData::SetString("text " + text, text);
        SavedData::SetJSON("json " + text, text);
    }
    SavedData::SetString("broken", "a\xFF");
    // SetJSON stores the text with its quotes escaped: GetString shows that form and GetJSON
    // undoes it.
    EXPECT_EQ(SavedData::GetString(R"(json {"a":"b"})"), R"({\"a\":\"b\"})");

    // Several runs, because a layer of escaping gained or lost on each trip would add up.
    for (int run = 0; run < 3; ++run) {
        for (const std::string& text : texts) {
            EXPECT_EQ(SavedData::GetString("text " + text), text);
            EXPECT_EQ(SavedData::GetJSON("json " + text), text);
        }
        Restart();
        // Only the file may answer.
        std::filesystem::remove(DataFolder::File("preferences.json"));
        // The key is escaped once, as JSON demands; the value came escaped from SetJSON and must
        // not get a second layer.
        EXPECT_THAT(ReadFile(SaveFile::MAIN), HasSubstr(PairText(R"(json {\"a\":\"b\"})", R"({\"a\":\"b\"})")));
    }
    // The byte 0xFF is not valid UTF-8 and comes back as the replacement character.
    EXPECT_EQ(SavedData::GetString("broken"), "a\uFFFD");
}

TEST_F(SavedDataTest, ConvertsOnReadingAndFallsBackOnThePreferences) {
    // Set before the driver has started the store, this value is not kept.
    SavedData::SetInt("early", 1);
    StartDriver();
    EXPECT_FALSE(SavedData::HasKey("early"));

    SavedData::SetString("comma", "1,5");
    EXPECT_EQ(SavedData::GetDouble("comma"), 1.5);
    // Text that is no whole number throws; the fallback value is for keys that are missing.
    EXPECT_THROW(SavedData::GetInt("comma"), std::invalid_argument);
    Preferences::SetInt("Music", 5);
    EXPECT_EQ(SavedData::GetInt("Music"), 5);
    // Deleting has to reach the preferences too, or they would answer 5 again after the restart.
    SavedData::DeleteKey("Music");
    Restart();
    EXPECT_EQ(SavedData::GetInt("Music", -1), -1);
}

TEST_F(SavedDataTest, ClearLeavesOnlyTheBookkeepingAndExportWritesACopy) {
    StartDriver();
    const std::string id = SavedData::player_id();
    SavedData::SetInt("Coins", 7);
    SavedData::Save();
    SavedData::Export("copy");
    SavedData::Clear();
    EXPECT_THAT(ReadFile("copy/saved_data.json"), HasSubstr(PairText("Coins", "7")));
    for (const std::string_view name : SaveFile::NAMES) EXPECT_FALSE(HasFile(name));

    Restart();
    EXPECT_FALSE(SavedData::HasKey("Coins"));
    // The id outlives the clearing although all the files were deleted.
    EXPECT_EQ(SavedData::player_id(), id);
}

TEST_F(SavedDataTest, IndicatorsSaveAndAnnounceOnlyRealChanges) {
    StartDriver();
    IndicatorController& music = IndicatorManager::GetController(IndicatorType::Music);
    std::vector<bool> heard;
    const Subscription listening = music.OnValueChanged.Subscribe([&](bool on) { heard.push_back(on); });
    // The indicator is on by default, so this changes nothing and must neither save nor announce.
    // Switching it off stores 1: the number marks the off state.
    music.SetValue(true);
    EXPECT_FALSE(SavedData::HasKey("OrvaIndicator_Music"));
    music.SetValue(false);
    EXPECT_EQ(heard, std::vector{false});
    EXPECT_EQ(SavedData::GetInt("OrvaIndicator_Music"), 1);

    Restart();
    EXPECT_FALSE(IndicatorManager::GetController(IndicatorType::Music).Value());
    EXPECT_FALSE(IndicatorManager::GetController(IndicatorType::Vibration).Enabled());
    // NOLINTNEXTLINE(clang-analyzer-optin.core.EnumCastOutOfRange): a kind that no controller has
    EXPECT_THROW(IndicatorManager::GetController(IndicatorType{4}), std::out_of_range);
}

}  // namespace
}  // namespace sdk
