#include "game/economy/gifts/DailyBonusController.h"
#include "game/economy/gifts/Giftbox.h"
#include "game/economy/gifts/PersistentMinigameRewardData.h"
#include "game/frame/rooms/World.h"
#include "game/ui/popups/PopupsManager.h"
#include "tests/support/GameTest.h"

namespace tests {
namespace {

class GiftsTest : public GameTest {
protected:
    static void EnterRoomWith(std::initializer_list<GiftboxType> types) {
        for (const GiftboxType type : types) GiftList::Append({.x = -5, .z = -4, .type = type, .coinAmount = 12});
        Enter(Scenes::Room);
        RunFrames(2);
    }

    static void TapEveryBox() {
        for (Giftbox* box : Object::FindComponents<Giftbox>()) box->OnTouch(nullptr);
        RunFrames();
    }
};

TEST_F(GiftsTest, TheBonusIsDueOnceACalendarDayWhateverIsStored) {
    const struct {
        const char *index, *date;
        int day;
        bool due, eggDue;
    } cases[] = {
        {"3", "03/04/2026 23:59:59", 3, true, false},   {"3", "03/05/2026 00:00:00", 3, false, false},
        {"3", "03/09/2026 10:00:00", 3, false, false},  {"3", "yesterday", 3, true, false},
        {"-1", "03/01/2026 10:00:00", -1, false, true}, {"7", "03/01/2026 10:00:00", -1, false, true},
        {"8", "03/01/2026 10:00:00", 0, true, false},   {"-5", "03/01/2026 10:00:00", 0, true, false},
    };
    for (const auto& [index, date, day, due, eggDue] : cases) {
        SCOPED_TRACE(std::string(index) + " " + date);
        Save({{"dailyBonusIndex", index}, {"dailyBonusDate", date}});
        EXPECT_EQ(DailyBonusController::UpcomingDayIndex(), day);
        EXPECT_EQ(DailyBonusController::CanGiveDailyBonus(), due);
        EXPECT_EQ(DailyBonusController::IsDailyBonusRewardAvailable(), eggDue);
    }
}

TEST_F(GiftsTest, OnlyABoxThatPaysIsUsedUp) {
    // NOLINTNEXTLINE(clang-analyzer-optin.core.EnumCastOutOfRange): a kind that a later version may save
    EnterRoomWith({GiftboxType::Coins, GiftboxType::ClothesRack, static_cast<GiftboxType>(40), GiftboxType::DressUp});
    EXPECT_EQ(Object::FindComponents<Giftbox>().size(), 3u) << "a gift of an unknown type is passed over";
    PopupsManager::Instance()->Owner().DestroyNow();

    TapEveryBox();
    EXPECT_EQ(SavedData::GetInt("ClothesRackOwned"), 1);
    EXPECT_EQ(Object::FindComponents<Giftbox>().size(), 2u);
    ASSERT_EQ(GiftList::Load().list.size(), 3u);
    EXPECT_EQ(GiftList::Load().list.front().type, GiftboxType::Coins);
    EXPECT_TRUE(GiftList::CoinGiftActive());
}

TEST_F(GiftsTest, AWinFromLevelNineIsWorthDouble) {
    for (const auto [level, coins] : {std::pair(8, 15), std::pair(9, 30)}) {
        PersistentMinigameRewardData::SetLevelCompleted(level);
        EXPECT_TRUE(PersistentMinigameRewardData::IsGiftAvailable());
        EXPECT_EQ(PersistentMinigameRewardData::GetRewardCoinsCount(), coins);
        EXPECT_FALSE(PersistentMinigameRewardData::IsGiftAvailable());
    }
}

}  // namespace
}  // namespace tests
