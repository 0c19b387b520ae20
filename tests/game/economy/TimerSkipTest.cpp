/*
 * Exercises the offers to shorten a wait, one paid in coins and one by watching a video ad, in
 * rooms entered with chosen save keys. Popups and ads are driven through their own buttons, and
 * time is stepped with RunSeconds. Steps within a test add up: in the ad test each check depends
 * on the seconds spent by the ones before it, so changing one shifts the rest.
 */
#include "engine/audio/AudioListener.h"
#include "engine/ui/controls/Button.h"
#include "game/creatures/babies/BaseBabyBehaviour.h"
#include "game/economy/UnicornSpawnData.h"
#include "game/economy/coins/CoinsBar.h"
#include "game/economy/skip/TimerSkipPopups.h"
#include "game/frame/rooms/BaseRoomController.h"
#include "game/ui/popups/PopupsManager.h"
#include "tests/support/GameTest.h"
#include "tests/support/SourceTree.h"
#include "tools/services/LocalServices.h"

namespace tests {
namespace {

using TimerSkipTest = GameTest;

TEST_F(TimerSkipTest, TheGlobesOfferChargesItsPriceAndClosesWhenTheWaitIsOver) {
    Enter(Scenes::Room, {{"Coins", "19"}});
    std::vector<bool> results;
    auto* const popup = PopupsManager::TryShowPopup<PopupSnowGlobeTimerSkip>(Popups::AdToSkipSnowGlobe);
    popup->Initialize(100, 96.3f, 10, [&](bool success) { results.push_back(success); });
    // With 19 coins and a price of 10, the first press reports true and leaves 9. The second finds
    // 9 short of 10, reports false and takes nothing.
    popup->ButtonPress();
    popup->ButtonPress();
    EXPECT_THAT(results, testing::ElementsAre(true, false));
    EXPECT_EQ(CoinsBar::GetCoinsCount(), 9);

    RunSeconds(2.9);
    EXPECT_TRUE(PopupsManager::HasActivePopup());
    RunSeconds(0.2);
    EXPECT_FALSE(PopupsManager::HasActivePopup());
}

TEST_F(TimerSkipTest, TheOfferToHatchSoonerShowsTheTappedEgg) {
    // Not the first kind, whose egg the popup's picture starts as.
    Enter(Scenes::Room, {{"AnimalId", "41"},
                         {"TallEmo", "0"},
                         {"TallEmoNumber", "40"},
                         {"EggHatching40", "1"},
                         {"EggStart40", "2026-03-05T14:00:00.0000000"},
                         {"Egg40", "2026-03-05T18:00:00.0000000"}});
    BaseBabyBehaviour& baby = The<BaseBabyBehaviour>();
    baby.OnTouch({});
    const Object* const egg = The<PopupPortalTimerSkip>().Owner().FindChild("Egg");
    ASSERT_TRUE(egg);
    EXPECT_EQ(egg->RequireComponent<UIImage>().picture, UnicornSpawnData::Of(baby.Kind()).Egg());
    // Ties the comparison above to the saved kind, so that it cannot pass on some other baby's
    // egg.
    EXPECT_EQ(baby.Kind(), UnicornTypes::TallEmo);
}

TEST_F(TimerSkipTest, AnEggsVideoIgnoresThePacingButHoldsOffInterstitials) {
    const tools::LocalServices services{{.folder = SourceDir() / "tools/services/ads-on"}};
    Restart(0, {{"outside_sdks", "standin"}, {"config_url_1", services.Url()}});
    Enter(Scenes::Intro);
    RunSeconds(0.5);
    Enter(Scenes::Room, {{"AnimalId", "40"}});

    const auto watchAd = [] {
        Object* const button = Object::Find("AdCompleteButton");
        // Finding no ad is a normal answer, since some steps expect none.
        if (!button) return false;
        EXPECT_EQ(AudioListener::Volume(), 0);
        button->RequireComponent<Button>().Click();
        RunSeconds(1);
        return true;
    };
    const auto meetsInterstitial = [&] {
        BaseRoomController::ChangeScene(Scenes::Room, true);
        RunSeconds(2);
        return watchAd();
    };
    const auto skipsWithVideo = [&] {
        The<BaseBabyBehaviour>().OnTouch({});
        The<PopupPortalTimerSkip>().ButtonPress();
        RunSeconds(0.5);
        return watchAd();
    };

    // The check itself runs 2 seconds, so it looks 26 seconds into the room and finds nothing. The
    // next looks at 33 and meets an ad.
    RunSeconds(24);
    EXPECT_FALSE(meetsInterstitial());
    RunSeconds(5);
    EXPECT_TRUE(meetsInterstitial());
    RunSeconds(10);
    EXPECT_TRUE(skipsWithVideo());
    // Counted from the click that ends the video, 1 + 54 + 2 makes 57 seconds without an
    // interstitial, and 5 + 2 more makes 64 with one.
    RunSeconds(54);
    EXPECT_FALSE(meetsInterstitial());
    RunSeconds(5);
    EXPECT_TRUE(meetsInterstitial());
    EXPECT_EQ(SavedData::GetInt("EggSkipMinutes40"), 20);
}

}  // namespace
}  // namespace tests
