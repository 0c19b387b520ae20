#include "engine/platform/Preferences.h"
#include "sdk/core/SavedData.h"
#include "tests/sdk/core/FaultyDisk.h"
#include "tests/support/SdkTest.h"

namespace sdk {
namespace {

using Failure = tests::FaultyDisk::Failure;

/// Fails the disk at its first operation, then at its second, and so on until a whole run gets through.
class DurabilityTest : public tests::SdkTest, public testing::WithParamInterface<Failure> {
protected:
    /// Makes the store hold version `version` and nothing of any other: one value changes, one key goes, one comes.
    static void SaveVersion(int version) {
        SavedData::SetInt("version", version);
        SavedData::DeleteKey(fmt::format("only in {}", version - 1));
        SavedData::SetInt(fmt::format("only in {}", version), 1);
        // The game flushes preferences of its own whenever it likes.
        Preferences::SetInt("Music", version);
        Preferences::Save();
        SavedData::Save();
    }

    /// The version that a fresh start finds, which must be whole; 0 for none.
    static int FoundVersion() {
        const int version = SavedData::GetInt("version");
        for (int other = 1; other <= LAST_VERSION; ++other) {
            EXPECT_EQ(SavedData::HasKey(fmt::format("only in {}", other)), other == version) << "version " << version;
        }
        return version;
    }

    /// `oldVersion` is safely on the disk before it starts to fail, though not in the files that are `damaged`.
    void FailEveryOperation(int oldVersion, const std::vector<std::string_view>& damaged = {}) {
        std::set<int> versionsFound;
        for (int operation = 0, struck = true; struck; ++operation) {
            SCOPED_TRACE(fmt::format("operation {}", operation));
            tests::FaultyDisk disk(DataFolder::Root());
            const ScopedFileSystem inPlace(disk);
            std::string playerId;
            if (oldVersion > 0) {
                SavedData::Init();
                SaveVersion(oldVersion);
                SavedData::Save();
                playerId = SavedData::player_id();
                Restart();
            }
            for (const std::string_view name : damaged) WriteFile(name, "{");

            disk.FailAfter(operation, GetParam());
            SavedData::Init();
            for (int version = oldVersion + 1; version <= LAST_VERSION; ++version) SaveVersion(version);
            Restart();
            struck = disk.Recover();

            const int version = FoundVersion();
            EXPECT_GE(version, struck ? oldVersion : LAST_VERSION);
            if (oldVersion > 0) EXPECT_EQ(SavedData::player_id(), playerId);
            versionsFound.insert(version);
            Restart();
        }
        TakeErrors();
        EXPECT_GT(versionsFound.size(), 1u) << "the failures never cost a save, so they proved nothing";
    }

    static constexpr int LAST_VERSION = 3;
};

TEST_P(DurabilityTest, AReturningPlayerFindsAWholeState) {
    FailEveryOperation(1);
}

TEST_P(DurabilityTest, ANewPlayerFindsAWholeState) {
    FailEveryOperation(0);
}

TEST_P(DurabilityTest, ARecoveryFromTheMirrorCanFailToo) {
    FailEveryOperation(1, {"saved_data.json", "saved_data_backup.json"});
}

TEST_P(DurabilityTest, ARecoveryFromTheBackupCanFailToo) {
    FailEveryOperation(1, {"saved_data.json", "preferences.json"});
}

INSTANTIATE_TEST_SUITE_P(Failures, DurabilityTest,
                         testing::Values(Failure::IoError, Failure::DiskFull, Failure::PowerCutKeepingNothing,
                                         Failure::PowerCutKeepingNames, Failure::PowerCutKeepingData,
                                         Failure::PowerCutKeepingAll));

}  // namespace
}  // namespace sdk
