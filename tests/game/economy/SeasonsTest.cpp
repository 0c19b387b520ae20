/*
 * Plays the Christmas theme through the snow globe: a click bursts it, an evening light comes with
 * the snow, and the globe then has to fill before it can burst again. Time passes either in play,
 * through RunSeconds, or as seconds away given to Restart, and the tests mix the two to check that
 * the timing carries across a restart. The evening is read as a fraction, 1 while it lasts and 0
 * once it is over.
 */
#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/seasons/Decorations.h"
#include "game/economy/seasons/EnvironmentEffectController.h"
#include "game/economy/seasons/SnowGlobe.h"
#include "game/frame/progress/PlayerDataManager.h"
#include "game/frame/rooms/BaseRoomController.h"
#include "tests/support/GameTest.h"

namespace tests {
namespace {

class SeasonsTest : public GameTest {
protected:
    // Can be called again within a test, to close the game for secondsAway and come back, perhaps
    // to another room. The 1.5 seconds run here count towards the snow and the fill as well.
    void ComeAtChristmas(Scenes room, double secondsAway = 0) {
        Restart(secondsAway, {{"event_theme", "Christmas"}});
        Enter(room, {{"BackstageVisited", "1"}});
        RunSeconds(1.5);
    }

    static void BurstGlobe() {
        ASSERT_TRUE(The<SnowGlobe>().IsReadyToExplode());
        The<SnowGlobe>().OnPointerClick({});
        RunSeconds(3);
    }

    static float Evening() { return EnvironmentEffectController::TryUpdateVisuals()->fraction; }
};

TEST_F(SeasonsTest, WithoutTheThemeThereIsNoGlobe) {
    Enter(Scenes::Room);
    EXPECT_FALSE(Object::FindComponent<SnowGlobe>(Search::All));
}

TEST_F(SeasonsTest, EachFillCountsFromTheEndOfTheSnowWhileTheAppIsClosed) {
    ComeAtChristmas(Scenes::Room);
    // The snow lasts 120 seconds and the fills 180, then 420. For the first, 3 seconds after the
    // click, 290 away and 1.5 in the room make 294.5 of 300, so the globe isn't ready; 10 more
    // take it past. The next round's BurstGlobe checks that it is.
    for (const int fill : {180, 420, 420}) {
        BurstGlobe();
        EXPECT_EQ(Evening(), 1);
        ComeAtChristmas(Scenes::ArcadeRoom, 120 + fill - 10);
        EXPECT_EQ(Evening(), 0);
        EXPECT_FALSE(The<SnowGlobe>().IsReadyToExplode()) << fill;
        RunSeconds(10);
    }
}

TEST_F(SeasonsTest, ABurstOutlastsAHiddenHud) {
    ComeAtChristmas(Scenes::Room);
    The<SnowGlobe>().OnPointerClick({});
    // Hidden right after the click, while the burst is still under way, which is why BurstGlobe
    // with its 3 seconds isn't used here.
    BaseRoomController::DeactivateUI(true, 0);
    RunSeconds(1);
    BaseRoomController::ActivateUI(0);
    RunSeconds(2);
    EXPECT_EQ(Evening(), 1);
}

TEST_F(SeasonsTest, ASnowResumedAfterARestartEndsOnTime) {
    ComeAtChristmas(Scenes::Room);
    BurstGlobe();
    RunSeconds(57);
    // 3 + 57 + 30 + 1.5 makes 91.5 seconds since the click. The checks below then fall at 111.5
    // and 123.5, on either side of the 120 at which the snow ends.
    ComeAtChristmas(Scenes::Room, 30);
    EXPECT_EQ(Evening(), 1);
    RunSeconds(20);
    EXPECT_EQ(Evening(), 1);
    RunSeconds(12);
    EXPECT_EQ(Evening(), 0);
    EXPECT_FALSE(The<SnowGlobe>().IsReadyToExplode());
}

// The globe hangs elsewhere on a screen narrower than 16:10. Resized while it flies to burst, it comes back to the
// place for the screen's new shape, not to where it hung as the room opened.
TEST_F(SeasonsTest, AfterABurstTheGlobeHangsWhereTheScreensNewShapeHasIt) {
    const auto placeAt = [](Vec2 size) {
        Screen::SetSize(size.x, size.y);
        RunFrames(2);
        return The<SnowGlobe>().Owner().RequireComponent<RectTransform>().AnchoredPosition();
    };
    // 16:9 and 4:3, one on each side of 16:10.
    const Vec2 wide(1280, 720), narrow(1024, 768);
    for (const auto& [from, to] : {std::pair(wide, narrow), std::pair(narrow, wide)}) {
        Restart(1000, {{"event_theme", "Christmas"}});  // past the snow and the next fill
        Screen::SetSize(from.x, from.y);
        Enter(Scenes::Room, {{"BackstageVisited", "1"}});
        RunSeconds(1.5);
        const Vec2 there = placeAt(to);
        // Asking for the old place second also sets the screen back to the old size, which the
        // burst below has to start from.
        ASSERT_NE(placeAt(from), there) << "the two shapes hang it alike";

        ASSERT_TRUE(The<SnowGlobe>().IsReadyToExplode());
        The<SnowGlobe>().OnPointerClick({});
        // Short enough that the globe is still in flight when the screen changes.
        RunSeconds(0.3);
        Screen::SetSize(to.x, to.y);
        RunSeconds(3);
        EXPECT_EQ(The<SnowGlobe>().Owner().RequireComponent<RectTransform>().AnchoredPosition(), there)
            << "resized from " << from.x << "x" << from.y;
    }
}

TEST_F(SeasonsTest, OnlyAnotherLightEndsTheEvening) {
    ComeAtChristmas(Scenes::Room);
    BurstGlobe();
    EnvironmentEffectController& controller = The<EnvironmentEffectController>();
    // Asking for the evening's own light again must not count as another light and end it.
    controller.SetEnvironment(EnvironmentEffectType::ChristmasSunset, 1);
    RunSeconds(1);
    EXPECT_EQ(controller.CurrentEffectType(), EnvironmentEffectType::ChristmasSunset);
    EXPECT_EQ(Evening(), 1);

    controller.SetEnvironment(EnvironmentEffectType::Default, 0);
    RunSeconds(1);
    EXPECT_EQ(controller.CurrentEffectType(), EnvironmentEffectType::Default);
    EXPECT_EQ(Evening(), 0);
}

TEST_F(SeasonsTest, ALanternGlowsWhileHeldByDayAndIsSwitchedInTheEvening) {
    ComeAtChristmas(Scenes::Room);
    Lantern& lantern = The<Lantern>();
    const auto press = [&](float whileHeld, float afterwards) {
        lantern.OnPointerDown({});
        RunSeconds(0.6);
        EXPECT_EQ(lantern.LightFraction(), whileHeld);
        lantern.OnPointerUp({});
        RunSeconds(0.3);
        EXPECT_EQ(lantern.LightFraction(), afterwards);
    };
    press(1, 0);
    BurstGlobe();
    // By day the glow lasted only as long as the press. Now the first press puts the lantern out,
    // so the evening had lit it, and the second lights it for good.
    press(0, 0);
    press(1, 1);
}

}  // namespace
}  // namespace tests
