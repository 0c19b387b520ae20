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
    ComeAtChristmas(Scenes::Room, 30);
    EXPECT_EQ(Evening(), 1);
    RunSeconds(20);
    EXPECT_EQ(Evening(), 1);
    RunSeconds(12);
    EXPECT_EQ(Evening(), 0);
    EXPECT_FALSE(The<SnowGlobe>().IsReadyToExplode());
}

TEST_F(SeasonsTest, OnlyAnotherLightEndsTheEvening) {
    ComeAtChristmas(Scenes::Room);
    BurstGlobe();
    EnvironmentEffectController& controller = The<EnvironmentEffectController>();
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
    press(0, 0);
    press(1, 1);
}

}  // namespace
}  // namespace tests
