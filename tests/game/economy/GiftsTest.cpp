/*
 * Checks the daily bonus, the gift boxes in the room and the reward for a minigame, each of which
 * must be paid out when it is due and only then. Most tests write the saved data first and then
 * enter a scene, so that the game finds its state as it would after a start. The bonus board is
 * judged by what it shows, through slot colors and screen rectangles, and the boxes by what stays
 * in the saved list after a tap.
 */
#include "engine/core/WallClock.h"
#include "engine/rig/Rig.h"
#include "engine/rig/RigData.h"
#include "game/economy/gifts/DailyBonusAnimations.h"
#include "game/economy/gifts/DailyBonusController.h"
#include "game/economy/gifts/Giftbox.h"
#include "game/economy/gifts/PersistentMinigameRewardData.h"
#include "game/frame/rooms/World.h"
#include "game/ui/buttons/AnimatableButton.h"
#include "game/ui/popups/PopupsManager.h"
#include "tests/support/GameTest.h"

namespace tests {
namespace {

class GiftsTest : public GameTest {
protected:
    // The gifts are saved before the room is entered, because the room makes its boxes from that
    // list.
    static void EnterRoomWith(std::initializer_list<GiftboxType> types) {
        for (const GiftboxType type : types) GiftList::Append({.x = -5, .z = -4, .type = type, .coinAmount = 12});
        Enter(Scenes::Room);
        RunFrames(2);
    }

    static void TapEveryBox() {
        // Touches the boxes directly, without a finger on the screen, so it does not matter that
        // they all stand in one place. The frame afterwards lets a used box disappear.
        for (Giftbox* box : Object::FindComponents<Giftbox>()) box->OnTouch(nullptr);
        RunFrames();
    }
};

TEST_F(GiftsTest, TheBonusIsDueOnceACalendarDayWhateverIsStored) {
    // The index counts the days already claimed. With 3 stored, the bonus is due if the date is of
    // an earlier day or unreadable, but not on the same day, even from its first second. Both 7
    // and -1 mean that the days are over and the egg is due, given as -1. Values beyond those,
    // such as 8 or -5, start again at 0.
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

TEST_F(GiftsTest, OnTheBoardOnlyTheGhostOfThePieceDueTodayGlows) {
    // Three days are claimed, so the fourth is due. Pieces count from 1, which makes it ghost4.
    Enter(Scenes::Intro, {{"dailyBonusIndex", "3"}, {"dailyBonusDate", "03/01/2026 10:00:00"}});
    DailyBonusController::ShowPanel();
    RunSeconds(2);
    // The reference is used again after the panel has been closed and reopened, so the board must
    // keep the same skeleton throughout.
    Skeleton& egg = The<DailyBonusEggAnimationsUI>().SkeletonComponent()->GetSkeleton();
    // The least blue that each ghost shows over a while: the glow is golden.
    const auto leastBlue = [&] {
        std::map<std::string, float> least;
        // Thirty looks, three frames apart, cover a second and a half, so a glow that comes and
        // goes is caught at its strongest.
        for (int step = 0; step < 30; ++step, RunFrames(3))
            for (int piece = 1; piece <= DailyBonusController::MAX_DAYS; ++piece) {
                const std::string ghost = fmt::format("ghost{}", piece);
                const Color color = egg.SlotColor(egg.Data().FindSlot(ghost));
                // The ghost of a piece already in place is faded out. Skipping it makes the size
                // of the result the number of pieces still to come.
                if (color.a < 0.5f) continue;
                // Starts at 1, the full blue of a ghost without glow, and only goes down.
                float& blue = least.try_emplace(ghost, 1.f).first->second;
                blue = std::min(blue, color.b);
            }
        return least;
    };
    const std::map<std::string, float> dueFourth = leastBlue();
    EXPECT_EQ(dueFourth.size(), 4u) << "days 4 to 7 are still to come";
    EXPECT_LT(dueFourth.at("ghost4"), 0.8f);
    for (const char* later : {"ghost5", "ghost6", "ghost7"}) EXPECT_FLOAT_EQ(dueFourth.at(later), 1) << later;

    Object::Find("ClaimButton")->RequireComponent<AnimatableButton>().OnClick.Raise();
    RunSeconds(2);
    Object::Find("ExitButton")->RequireComponent<AnimatableButton>().OnClick.Raise();
    RunSeconds(1);
    DailyBonusController::ShowPanel();
    RunSeconds(2);
    const std::map<std::string, float> claimed = leastBlue();
    EXPECT_EQ(claimed.size(), 3u) << "the fourth piece has come";
    for (const auto& [ghost, blue] : claimed) EXPECT_FLOAT_EQ(blue, 1) << ghost << ": nothing more is due today";

    // Past midnight, with the game still running, the fifth day's own button claims its piece: its ghost glows.
    Object::Find("ExitButton")->RequireComponent<AnimatableButton>().OnClick.Raise();
    RunSeconds(1);
    // Only the clock changes here, without entering the scene again, so the panel must work out
    // the due day each time it is shown.
    WallClock::Set(WallClock::Now().AddDays(1));
    DailyBonusController::ShowPanel();
    RunSeconds(2);
    const std::map<std::string, float> nextDay = leastBlue();
    EXPECT_LT(nextDay.at("ghost5"), 0.8f) << "the fifth piece is due";
    for (const char* later : {"ghost6", "ghost7"}) EXPECT_FLOAT_EQ(nextDay.at(later), 1) << later;
}

// Once a day is claimed, the next day's card wears a "Tomorrow" tag: above the card, leaving its number in the
// corner in sight.
TEST_F(GiftsTest, TheTomorrowTagLeavesTheNextDaysNumberInSight) {
    // The last day is left out, since no card follows it. With 0 claimed, this claims Day1 and
    // looks for the tag on Day2, hence the 2 added to the index.
    for (int claimed = 0; claimed < DailyBonusController::MAX_DAYS - 1; ++claimed) {
        Enter(Scenes::Intro, {{"dailyBonusIndex", std::to_string(claimed)}, {"dailyBonusDate", "03/01/2026 10:00:00"}});
        DailyBonusController::ShowPanel();
        RunSeconds(2);
        Object::Find("ClaimButton")->RequireComponent<AnimatableButton>().OnClick.Raise();
        RunSeconds(2);
        const Object& card = *Handle(Object::Find(fmt::format("Day{}", claimed + 2)));
        const Object* tag = card.FindChild("Tomorrow");
        ASSERT_TRUE(tag && tag->IsActive()) << "day " << claimed + 2;
        // The tag's lower edge may be at most one pixel below the card's upper edge.
        EXPECT_GE(tag->RequireComponent<RectTransform>().ScreenRect().min.y,
                  card.RequireComponent<RectTransform>().ScreenRect().max.y - 1)
            << "day " << claimed + 2;
    }
}

TEST_F(GiftsTest, OnlyABoxThatPaysIsUsedUp) {
    // NOLINTNEXTLINE(clang-analyzer-optin.core.EnumCastOutOfRange): a kind that a later version may save
    EnterRoomWith({GiftboxType::Coins, GiftboxType::ClothesRack, static_cast<GiftboxType>(40), GiftboxType::DressUp});
    EXPECT_EQ(Object::FindComponents<Giftbox>().size(), 3u) << "a gift of an unknown type is passed over";
    // Without the popup manager only the clothes rack can still pay, so the other boxes must stay.
    PopupsManager::Instance()->Owner().DestroyNow();

    TapEveryBox();
    EXPECT_EQ(SavedData::GetInt("ClothesRackOwned"), 1);
    EXPECT_EQ(Object::FindComponents<Giftbox>().size(), 2u);
    // Four gifts were saved and one was used, so three remain: the gift of the unknown type got no
    // box but is kept in the list. The assertion also guards the access to the first element
    // below.
    ASSERT_EQ(GiftList::Load().list.size(), 3u);
    EXPECT_EQ(GiftList::Load().list.front().type, GiftboxType::Coins);
    EXPECT_TRUE(GiftList::CoinGiftActive());
}

TEST_F(GiftsTest, AWinFromLevelNineIsWorthDouble) {
    for (const auto [level, coins] : {std::pair(8, 15), std::pair(9, 30)}) {
        PersistentMinigameRewardData::SetLevelCompleted(level);
        EXPECT_TRUE(PersistentMinigameRewardData::IsGiftAvailable());
        // Asking for the amount also takes the reward, so availability has to be checked before
        // this call and is gone after it.
        EXPECT_EQ(PersistentMinigameRewardData::GetRewardCoinsCount(), coins);
        EXPECT_FALSE(PersistentMinigameRewardData::IsGiftAvailable());
    }
}

}  // namespace
}  // namespace tests
