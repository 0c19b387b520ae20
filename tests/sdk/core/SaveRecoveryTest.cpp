/*
 * Damages, removes or rewrites the saved copies between two runs, then checks which state the next
 * start reads, which cause it names and what it reports. A played session leaves copies of
 * different age, so the number of coins read afterwards tells which copy answered. Reading a value
 * is enough to start the store; only the tests that listen for causes or reports start it
 * explicitly.
 */
#include "engine/platform/Preferences.h"
#include "engine/platform/Uri.h"
#include "sdk/core/SavedData.h"
#include "sdk/core/save/SaveErrorReports.h"
#include "sdk/core/save/SaveFile.h"
#include "tests/support/SdkTest.h"
#include "tools/services/LocalServices.h"

namespace sdk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr std::string_view PREFERENCES = "preferences.json";

class SaveRecoveryTest : public tests::SdkTest {
protected:
    /// Leaves 1 coin in the backup, and 2 in the main file and the mirror.
    void PlayASession() {
        // The explicit save writes 1 coin; the restart then saves 2 over it and leaves the 1
        // behind as the backup. The player id is noted before the app ends, for comparison with
        // the recovered one.
        SavedData::Init();
        SavedData::SetInt("Coins", 1);
        SavedData::Save();
        SavedData::SetInt("Coins", 2);
        playerId = SavedData::player_id();
        Restart();
    }

    std::vector<std::string> StartAndHearCauses() {
        std::vector<std::string> causes;
        // Listening starts before Init, which is when a recovery is announced, and stops on
        // return, before the captured list goes away.
        const Subscription hearing = SavedData::OnRecovered().Subscribe([&](auto& cause) { causes.push_back(cause); });
        SavedData::Init();
        return causes;
    }

    std::string playerId;
};

TEST_F(SaveRecoveryTest, StartsWithTheNewestStateThatCanBeRead) {
    // Losing the main file alone still gives 2, so the backup's older 1 must not win while the
    // mirror can be read. It is the answer once the main file and the mirror are both gone.
    const struct {
        std::vector<std::string_view> damaged;
        int coins;
    } cases[] = {{{SaveFile::MAIN}, 2},
                 {{SaveFile::TEMP}, 2},
                 {{SaveFile::BACKUP}, 2},
                 {{PREFERENCES}, 2},
                 {{SaveFile::MAIN, SaveFile::TEMP, SaveFile::BACKUP}, 2},
                 {{SaveFile::MAIN, PREFERENCES}, 1}};
    // No text means that the file is removed. The others are an empty file, one cut off inside a
    // key, bytes that are no text, valid JSON of the wrong shape, and nesting deep enough to
    // exhaust the stack of a parser that recurses without a limit.
    const std::optional<std::string> damages[] = {std::nullopt, "",   "{\n\t\"pairs\":[{\"k\":\"Co", "\xFF\x01 rubbish",
                                                  "[1]",        "{}", std::string(50'000, '[')};

    for (const auto& [damaged, coins] : cases) {
        for (const std::optional<std::string>& damage : damages) {
            SCOPED_TRACE(fmt::format("{} as {:.20}", fmt::join(damaged, ", "), damage.value_or("missing")));
            PlayASession();
            for (const std::string_view name : damaged) {
                damage ? WriteFile(name, *damage) : Files::Remove(DataFolder::File(name));
            }
            EXPECT_EQ(SavedData::GetInt("Coins"), coins);
            EXPECT_EQ(SavedData::player_id(), playerId);

            // The file is whole again, so the mirror may be lost next.
            Restart();
            Files::Remove(DataFolder::File(PREFERENCES));
            EXPECT_EQ(SavedData::GetInt("Coins"), coins);
        }
    }
}

TEST_F(SaveRecoveryTest, TheFilesWinOverTheMirrorInTheirOrder) {
    PlayASession();
    WriteFile(SaveFile::MAIN, "{");
    // The temporary file's 3 beats the mirror's 2. "many" is no number, so the session count
    // starts over at 1 instead of making the start fail.
    WriteFile(SaveFile::TEMP, R"({"pairs":[{"k":"Coins","v":"3"},{"k":"session_num","v":"many"}]})");
    EXPECT_EQ(SavedData::GetInt("Coins"), 3);
    EXPECT_EQ(SavedData::session_num(), 1);
}

TEST_F(SaveRecoveryTest, SavesGoOnWhenNoBackupCanBeMade) {
    // A folder under the backup's name stands in the way of the copy. The mirror is removed later
    // so that the 2 can only come from a file.
    Files::CreateFolders(DataFolder::File(SaveFile::BACKUP));
    PlayASession();
    Files::Remove(DataFolder::File(PREFERENCES));
    EXPECT_EQ(SavedData::GetInt("Coins"), 2);
}

TEST_F(SaveRecoveryTest, NamesTheCauseOfARecovery) {
    PlayASession();
    Files::Remove(DataFolder::File(SaveFile::MAIN));
    EXPECT_THAT(StartAndHearCauses(), ElementsAre("file_does_not_exist"));

    Restart();
    for (const std::string_view name : SaveFile::NAMES) WriteFile(name, "");
    EXPECT_THAT(StartAndHearCauses(), ElementsAre("file_parse_failed"));
}

TEST_F(SaveRecoveryTest, ReadsTheCurrentFileAfterTheFolderHasMoved) {
    PlayASession();
    Preferences::SetString("android_persistentDataPath", "/no/longer/there");
    // The mirror is given a different count, so reading 2 shows that the file in the current
    // folder was preferred.
    Preferences::SetString("Coins", "0");
    EXPECT_THAT(StartAndHearCauses(), ElementsAre("data_path_changed"));
    EXPECT_EQ(SavedData::GetInt("Coins"), 2);

    Restart();
    // The first start has noted the new folder, so the next one has nothing to recover.
    EXPECT_THAT(StartAndHearCauses(), ElementsAre());
}

TEST_F(SaveRecoveryTest, ReportsAtMostFiveErrorsAndNoStoredValue) {
    const tools::LocalServices services({.folder = DataFolder::Root()});
    Settings::Set("event_url", services.Url());
    // The text breaks off inside a stored value, where an error message that quotes its
    // surroundings would give the name away.
    WriteFile(SaveFile::MAIN, R"({"pairs":[{"k":"Name","v":"Matilda)");
    SavedData::Init();
    RunFrames(2);
    ASSERT_EQ(services.Requests().size(), 1u);
    const std::string report = Uri::Unescape(services.Requests()[0].target);
    EXPECT_THAT(report, HasSubstr("/v3/insert/temp_event?title=test&bundle_id=com.orvanta.app.vivlets&param1="
                                  "saved_data_error_v2&param2=error_message&event_data=SavedData::GetSavedData: "
                                  "Failed To read saved_data.json invalid JSON at character"));
    EXPECT_THAT(report, Not(HasSubstr("Matilda")));
    // The local log has the full path, while the report above names only the file.
    EXPECT_THAT(logged, testing::Contains(HasSubstr(DataFolder::File(SaveFile::MAIN).string())));

    const std::string before = ReadFile(SaveFile::MAIN);
    const SaveFile file(DataFolder::Root(), SaveErrorReports::SendError);
    // One report has gone out already, so of these ten refused writes only four more are sent,
    // which makes five. A refused write must also leave the main file as it was.
    for (int save = 0; save < 10; ++save) EXPECT_FALSE(file.Write("{ no save"));
    RunFrames(2);
    EXPECT_EQ(services.Requests().size(), 5u);
    EXPECT_EQ(ReadFile(SaveFile::MAIN), before);
}

}  // namespace
}  // namespace sdk
