/*
 * Checks what PlayerDataManager writes to SavedData and what a later run reads back. A test either
 * sets progress, restarts and reads it again, or uses StartWith to plant raw text under the keys
 * for a new run to find. StartWith also fixes the clock at noon, which the time checks rely on.
 */
#include "engine/core/WallClock.h"
#include "game/frame/progress/PlayerDataManager.h"
#include "sdk/core/SavedData.h"
#include "tests/support/SdkTest.h"

namespace tests {
namespace {

using namespace game;
using sdk::SavedData;
using testing::ElementsAre;

class PlayerDataTest : public SdkTest {
protected:
    using Saved = std::vector<std::pair<std::string, std::string>>;

    /// A new run that finds these values saved.
    void StartWith(const Saved& values) {
        SavedData::Init();
        for (const auto& [key, value] : values) SavedData::SetString(key, value);
        // The values must be saved before this, so that the new run loads them instead of keeping
        // what the last one held.
        Restart();
        WallClock::Set(now);
    }

    const DateTime now{2026, 6, 20, 12};
};

TEST_F(PlayerDataTest, ProgressIsSavedUnderItsOldKeysAndComesBack) {
    EXPECT_EQ(PlayerDataManager::GetAnimalsCount(AnimalLifeTypes::Null), 42);
    PlayerDataManager::SetAnimalLifeType(UnicornTypes::TallRetro, AnimalLifeTypes::Adult);
    PlayerDataManager::SetAnimalLifeType(UnicornTypes::SmallMint, AnimalLifeTypes::Adult);
    SavedData::SetInt("SmallMintNumber", 4);
    PlayerDataManager::SetAvailableTunes({2, 5});
    PlayerDataManager::SetTunes(-3);
    PlayerDataManager::SetBedSeatActive(1, 2, true);
    PlayerDataManager::SetNamingData(UnicornTypes::SmallMint,
                                     {.name = "Pip", .dressUp = UnicornDressUpItem::Cloaks_04});
    PlayerDataManager::AddSleepingVivlet(UnicornTypes::SmallMint);

    Restart();
    // Raw text under literal keys, so a renamed key or renumbered enum fails here: Adult is stored
    // as 3 and Cloaks_04 as 44. SetTunes(-3) is saved as 0, and naming fields left unset are
    // written with their defaults.
    const Saved expected = {
        {"Portal", "0"},
        {"TallRetro", "3"},
        {"AvailableTunes", "[2,5]"},
        {"TunesRemaining", "0"},
        {"EggSkipMinutesActive2", "1"},
        {"NamingSmallMint", R"({"name":"Pip","color":0,"hobby":0,"bff":31,"dressUp":44})"},
    };
    for (const auto& [key, value] : expected) EXPECT_EQ(SavedData::GetJSON(key), value) << key;
    EXPECT_THAT(PlayerDataManager::GetAdultUnicorns(true),
                ElementsAre(UnicornTypes::TallRetro, UnicornTypes::SmallMint));
    // The cloak was given to SmallMint, yet it is the query for TallRetro that returns it.
    EXPECT_THAT(PlayerDataManager::GetSelectedDressUpItems(UnicornTypes::TallRetro),
                ElementsAre(UnicornDressUpItem::Cloaks_04));
    // Sleep lasts for the run only; the restart has ended it.
    EXPECT_FALSE(PlayerDataManager::IsVivletAsleep(UnicornTypes::SmallMint));
}

TEST_F(PlayerDataTest, UnreadableListsAndRecordsAreEmpty) {
    StartWith({{"AvailableTunes", "[1,"}, {"Boomboxes", "  "}, {"NamingSmallBlue", "{name"}});
    EXPECT_TRUE(PlayerDataManager::AvailableTunes().empty() && PlayerDataManager::Boomboxes().empty());
    EXPECT_FALSE(PlayerDataManager::TryGetNamingData(UnicornTypes::SmallBlue));
}

TEST_F(PlayerDataTest, TheLastTimeIsReadMonthFirstInEveryLocaleAndNeverFromTheFuture) {
    // Slashed text later than the clock is cut back to it, so 14:00 reads as 12:00. The ISO form
    // is returned as written, even a day ahead, and empty text gives the minimum.
    const std::pair<std::string, DateTime> cases[] = {
        {"05/03/2026 10:00:00", DateTime(2026, 5, 3, 10)},
        {"06/20/2026 14:00:00", now},
        {"2026-06-21T00:00:00.0000000", DateTime(2026, 6, 21)},
        {"", DateTime::Min()},
    };
    for (const auto& [text, expected] : cases) {
        StartWith({{"LastTime", text}});
        // German writes the day first, which would turn 05/03 into 5 March instead of May 3.
        Settings::Set("language", "de");
        EXPECT_EQ(PlayerDataManager::LastTime(), expected) << text;
    }
}

TEST_F(PlayerDataTest, AnAmbiguousOldTimerIsCutToItsLongestLengthOnce) {
    // 05/05 could be read either way round, so its 8 hours are cut to the 4 allowed and end at
    // 14:00. In 05/13 the 13 can only be a day, so that timer keeps its 18:00.
    StartWith({{"LastTime", "06/19/2026 10:00:00"},
               {"BedSeatStart01", "05/05/2026 10:00:00"},
               {"BedSeat01", "05/05/2026 18:00:00"},
               {"BedSeatStart11", "05/13/2026 10:00:00"},
               {"BedSeat11", "05/13/2026 18:00:00"}});
    for (const int seat : {0, 1}) PlayerDataManager::TryFixBedDate(seat, 1, 4 * 3600);
    EXPECT_EQ(PlayerDataManager::GetBedSeatEndTime(0, 1), DateTime(2026, 5, 5, 14));
    EXPECT_EQ(PlayerDataManager::GetBedSeatEndTime(1, 1), DateTime(2026, 5, 13, 18));

    SavedData::SetString("BedSeat01", "05/05/2026 20:00:00");
    // A limit of 60 seconds would cut this timer if the fix ran again.
    PlayerDataManager::TryFixBedDate(0, 1, 60);
    EXPECT_EQ(SavedData::GetString("BedSeat01"), "05/05/2026 20:00:00");
}

}  // namespace
}  // namespace tests
