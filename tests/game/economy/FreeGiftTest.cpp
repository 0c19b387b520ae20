/*
 * Claims the shop's free gift day after day by moving the game's clock, and checks which reward
 * comes, when the next one is due and what the player then owns. The gift is loaded from the saved
 * data again for each check, so what counts is what was stored and not what an object remembers.
 * The remaining tests run the room: the banner that points out an unclaimed gift, and the shop
 * button, which they tap through the real input path.
 */
#include "game/economy/gifts/FreeGift.h"

#include <map>

#include "engine/input/InputFeed.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/UILabel.h"
#include "game/economy/coins/CoinsBar.h"
#include "game/economy/gifts/FreeGiftButton.h"
#include "game/economy/gifts/GiftBannerController.h"
#include "game/frame/progress/PlayerDataManager.h"
#include "game/looks/catalogue/DressUpDatabase.h"
#include "tests/support/GameTest.h"

namespace tests {
namespace {

using enum ShopFreeRewardTypes;

class FreeGiftTest : public GameTest {
protected:
    // Moves the clock on from where it stands, so calls add up: claiming after 5 days and then
    // after 1 ends 6 days later. The second load proves that the claim was saved.
    static ShopFreeRewardTypes ClaimAfterDays(int days) {
        WallClock::Set(WallClock::Now().AddDays(days));
        FreeGift gift = FreeGift::Load();
        EXPECT_TRUE(gift.IsAvailable());
        gift.Claim();
        EXPECT_FALSE(FreeGift::Load().IsAvailable());
        return gift.Reward();
    }
};

TEST_F(FreeGiftTest, FollowsTheNumberOfClaimsAndGivesCoinsForWhatCannotBeUsedYet) {
    EXPECT_EQ(ClaimAfterDays(0), FreePegasi);
    EXPECT_EQ(PlayerDataManager::GetAnimalLifeType(UnicornTypes::DedozevAngel), AnimalLifeTypes::Egg);
    // Five days have passed, yet this is the second gift and not the sixth: days without a claim
    // skip nothing.
    EXPECT_EQ(ClaimAfterDays(5), Coins);
    EXPECT_EQ(CoinsBar::GetCoinsCount(), 10);
    // Which boombox comes is left open, so this only sets a lower bound; the count on the next
    // line shows that one really arrived.
    EXPECT_GE(ClaimAfterDays(1), BoomBox1);
    EXPECT_EQ(PlayerDataManager::Boomboxes().size(), 1);

    PlayerDataManager::SetDressUpSpawned(true);
    EXPECT_EQ(ClaimAfterDays(1), Cloak);
    EXPECT_EQ(DressUpDatabase::LoadUnlockedItems(DressUpCategoryType::Cloak), std::vector<std::string>{"Cloaks_04"});
}

TEST_F(FreeGiftTest, TheCalendarDateDecidesNotTheHoursBetweenClaims) {
    // One minute before midnight. Two minutes later a new date has begun and the next gift is due,
    // but 23 hours after that it is still the same date, 23:01, and nothing is.
    WallClock::Set(WallClock::Now().Date().AddDays(1).AddMinutes(-1));
    EXPECT_EQ(ClaimAfterDays(0), FreePegasi);
    WallClock::Set(WallClock::Now().AddMinutes(2));
    EXPECT_EQ(ClaimAfterDays(0), Coins);
    WallClock::Set(WallClock::Now().AddHours(23));
    EXPECT_FALSE(FreeGift::Load().IsAvailable());
}

TEST_F(FreeGiftTest, AWaitingGiftOutlastsAWrongClockOrDate) {
    // The last of these cannot be read as a date at all. Since the gift is stored as unclaimed, it
    // must stay available whatever the date says.
    for (const char* date : {"03/04/2026 23:59:00", "03/09/2026 10:00:00", "soon"}) {
        Save({{"free_reward_day", "6"},
              {"free_reward_claimed", "0"},
              {"free_reward_date", date},
              {"LastUsedFreeReward", "6"}});
        const int before = PlayerDataManager::GetHairColorSprayCount(HairColor::Yellow);
        EXPECT_EQ(ClaimAfterDays(0), HairSpray_Yellow) << date;
        EXPECT_EQ(PlayerDataManager::GetHairColorSprayCount(HairColor::Yellow), before + 1) << date;
    }
}

TEST_F(FreeGiftTest, LaterGiftsAreMostlySpraysOfEveryColour) {
    // Starts after the fixed first gifts, with the fifth already claimed, so that the claims below
    // are drawn at random.
    Save({{"free_reward_day", "5"}, {"free_reward_claimed", "1"}});
    PlayerDataManager::SetHairColoringSpawned(true);
    std::map<ShopFreeRewardTypes, int> drawn;
    constexpr int CLAIMS = 600;
    for (int claim = 0; claim < CLAIMS; ++claim) ++drawn[ClaimAfterDays(1)];

    const int boomboxes = drawn[BoomBox1] + drawn[BoomBox2] + drawn[BoomBox3];
    // Of 600 claims about 30 should be boomboxes, give or take 18, and about 120 coins, give or
    // take 30. That leaves some 450 for the six sprays, about 75 each if shared evenly, well above
    // the 30 asked for below.
    EXPECT_NEAR(boomboxes, CLAIMS * 0.05, CLAIMS * 0.03);
    EXPECT_NEAR(drawn[Coins], CLAIMS * 0.20, CLAIMS * 0.05);
    EXPECT_EQ(CoinsBar::GetCoinsCount(), 10 * drawn[Coins]);
    for (const auto [reward, color] : {std::pair{HairSpray_Blue, HairColor::Blue},
                                       {HairSpray_Pink, HairColor::Pink},
                                       {HairSpray_Yellow, HairColor::Yellow},
                                       {HairSpray_Green, HairColor::Green},
                                       {HairSpray_Orange, HairColor::Orange},
                                       {HairSpray_Red, HairColor::Red}}) {
        EXPECT_GT(drawn[reward], CLAIMS / 20) << static_cast<int>(reward);
        EXPECT_EQ(PlayerDataManager::GetHairColorSprayCount(color), drawn[reward]) << static_cast<int>(reward);
    }
}

TEST_F(FreeGiftTest, TheBannerComesAfterAMinuteForFiveSeconds) {
    Enter(Scenes::Room);
    const Object& banner = The<FreeSlotUnclaimedNotification>().Owner();
    // The waits add up, so the banner is looked at after 59, 62 and 66 s. It appears at 60 and is
    // gone after 65.
    for (const auto& [seconds, scale] : {std::pair{59., 0.f}, {3., 1.f}, {4., 0.f}}) {
        RunSeconds(seconds);
        EXPECT_FLOAT_EQ(banner.LocalScale().x, scale);
    }
}

TEST_F(FreeGiftTest, TheBannerSwingsRightsItselfAndBeginsToPulseBeforeItHides) {
    Enter(Scenes::Room);
    const Object& banner = The<FreeSlotUnclaimedNotification>().Owner();
    RunSeconds(60);
    // Runs the game for the given time and returns the largest scale and tilt seen in any frame.
    // Both are measured frame by frame because a swing or pulse may be back at rest when the time
    // is up. Calls that ignore the result just let time pass.
    const auto watch = [&](double seconds) {
        float largest = 0, tilted = 0;
        for (int frame = 0; frame < RoundToInt(seconds / FRAME); ++frame) {
            RunFrames();
            largest = std::max(largest, banner.LocalScale().x);
            tilted = std::max(tilted, std::abs(banner.LocalAngles().z));
        }
        return std::pair(largest, tilted);
    };
    // Grown in half a second, then five swings out and back of half a second each.
    EXPECT_NEAR(watch(3).second, 5, 0.5f);
    // Upright again after 0.2 s, still for 1.5 s, and then pulsing until the controller hides it at five seconds.
    watch(0.3);
    EXPECT_FLOAT_EQ(banner.LocalAngles().z, 0);
    // This window runs from 63.3 to 64.9 s, so it sees the pulse begin but ends before the banner
    // hides at 65.
    const auto [largest, tilted] = watch(1.6);
    EXPECT_GT(largest, 1.05f);
    EXPECT_FLOAT_EQ(tilted, 0);
    watch(0.5);
    EXPECT_FLOAT_EQ(banner.LocalScale().x, 0);
}

// The price's letters stand beside the picture on its plate, clear of it, while the gift waits and once it is taken.
TEST_F(FreeGiftTest, ThePriceIsLetteredBesideThePictureOnItsPlate) {
    Enter(Scenes::Room);
    const auto tap = [](const Object& object) {
        const Vec2 middle = object.RequireComponent<RectTransform>().ScreenRect().Center();
        // The finger stays down for three frames, so that press and release fall in different
        // frames.
        InputFeed::FingerDown(0, middle);
        RunFrames(3);
        InputFeed::FingerUp(0, middle);
        RunSeconds(0.5);
    };
    RunSeconds(1);
    tap(*Handle(Object::Find("FreeGiftButton"))->FindChild("Box"));
    // The slot is looked up only now, after the tap on the box.
    FreeGiftButton& slot = The<FreeGiftButton>();
    for (const std::string_view look : {"waiting", "claimed"}) {
        const Rect icon = slot.Owner().FindChild("Plate/Icon")->RequireComponent<RectTransform>().ScreenRect();
        const Rect letters = slot.Owner().FindChild("Plate/Label")->RequireComponent<UILabel>().TextScreenBounds();
        // A label without letters would have no width and could pass the next check by accident.
        EXPECT_GT(letters.Width(), 0) << look;
        EXPECT_GE(letters.min.x, icon.max.x) << look;
        // Makes sure that the first pass really sees the waiting gift. The tap below then claims
        // it for the second pass.
        if (look == "waiting") EXPECT_TRUE(FreeGift::Load().IsAvailable());
        tap(slot.Owner());
    }
}

// The button reaches past the card that it belongs to; a finger on either of its ends takes the gift too.
TEST_F(FreeGiftTest, TheButtonTakesATouchAtItsEndsPastTheCard) {
    Enter(Scenes::Room);
    const auto tap = [](Vec2 point) {
        InputFeed::FingerDown(0, point);
        RunFrames(3);
        InputFeed::FingerUp(0, point);
        RunSeconds(0.5);
    };
    RunSeconds(1);
    tap(Handle(Object::Find("FreeGiftButton"))
            ->FindChild("Box")
            ->RequireComponent<RectTransform>()
            .ScreenRect()
            .Center());
    FreeGiftButton& slot = The<FreeGiftButton>();
    const Rect card = slot.Owner().RequireComponent<RectTransform>().ScreenRect();
    const Rect plate = slot.Owner().FindChild("Plate")->RequireComponent<RectTransform>().ScreenRect();
    // If the plate did not reach past the card, the tap below would land on the card and prove
    // nothing.
    ASSERT_LT(plate.min.x, card.min.x);
    // A point 30% of the way from the plate's left edge to the card's: with edges at 100 and 120
    // it would be 106, on the plate but outside the card.
    tap({plate.min.x + 0.3f * (card.min.x - plate.min.x), plate.Center().y});
    EXPECT_FALSE(FreeGift::Load().IsAvailable());
}

}  // namespace
}  // namespace tests
