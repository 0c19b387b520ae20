/*
 * Follows coins from the moment they are earned until they are counted, saved or spent. The
 * balance is stored as two numbers, coins already counted and coins still on their way, and the
 * tests compare their sum, so that a coin lost or paid twice shows at once. Other tests look at
 * the counters on screen: their alarm, their place and what happens to a second bar.
 */
#include "game/economy/coins/CoinsBar.h"
#include "game/economy/coins/PopupCoinsController.h"
#include "game/economy/shop/ShopPopupCoinBar.h"
#include "game/frame/rooms/World.h"
#include "game/frame/scenery/WorldCoin.h"
#include "game/ui/popups/PopupsManager.h"
#include "tests/support/GameTest.h"

namespace tests {
namespace {

class CoinsTest : public GameTest {
protected:
    /// What the next bar would start with if the game were killed now.
    static int SavedTotal() { return SavedData::GetInt("Coins") + SavedData::GetInt("CoinsNotAdded"); }

    static void ShowBonus(int coins) {
        PopupsManager::TryShowPopup<PopupCoinsController>(Popups::BonusCoins)->Init(coins, Vec3(0));
    }
};

TEST_F(CoinsTest, TheSavedNumbersAddUpToAllThatWasEarnedInEveryFrame) {
    // Coins that were still on their way when the game was saved count from the start: 5 + 7 = 12.
    Enter(Scenes::Room, {{"Coins", "5"}, {"CoinsNotAdded", "7"}});
    EXPECT_EQ(CoinsBar::GetCoinsCount(), 12);
    EXPECT_EQ(SavedTotal(), 12);

    // Five flights of 2 coins bring the saved sum to 22 at once, while the visible count stays at
    // 12 until they land. Checking every frame catches a moment when a coin is in both numbers or
    // in neither.
    for (int coin = 0; coin < 5; ++coin) CoinsBar::AddCoins(2, Vec3(0));
    for (int frame = 1; frame <= 32; ++frame) {
        RunFrames();
        ASSERT_EQ(SavedTotal(), 22) << "in frame " << frame;
        if (frame == 28) EXPECT_EQ(CoinsBar::GetCoinsCount(), 12) << "they count only when they land";
    }
    EXPECT_EQ(CoinsBar::GetCoinsCount(), 22);
}

TEST_F(CoinsTest, CoinsOnTheFloorAndInFlightSurviveAChangeOfScene) {
    for (const Scenes next : {Scenes::ArcadeRoom, Scenes::Intro}) {
        Enter(Scenes::Room);
        // Read anew in each pass, because the balance may carry over from the pass before.
        const int before = CoinsBar::GetCoinsCount();
        World::Instance()->SpawnCoins(4, Vec3(0));
        CoinsBar::AddCoins(3, Vec3(0));
        Enter(next, {{"BackstageVisited", "1"}});
        EXPECT_EQ(SavedTotal(), before + 7) << EnumName(next);
    }
}

TEST_F(CoinsTest, SpendingStopsAtZeroAndOnlyABarComplains) {
    int complaints = 0;
    // The subscription must be kept in a variable, since it ends when this object is destroyed.
    const Subscription listening = CoinsBar::OnCoinsNotEnough().Subscribe([&] { ++complaints; });
    for (const bool withBar : {false, true}) {
        if (withBar) Enter(Scenes::Room);
        CoinsBar::AddCoins(10);
        // Asking for 11 out of 10 takes nothing, which is why spending 10 still succeeds right
        // after.
        EXPECT_FALSE(CoinsBar::TrySpend(11, "Test"));
        EXPECT_TRUE(CoinsBar::TrySpend(10, "Test"));
        EXPECT_EQ(SavedTotal(), 0);
        EXPECT_EQ(complaints, withBar ? 1 : 0);
    }
}

TEST_F(CoinsTest, TooFewCoinsLightTheCountersUpAndLeaveThemAtRest) {
    Enter(Scenes::Room);
    PopupsManager::TryShowPopup(Popups::Shop);
    RunSeconds(1);
    // The resting scale is copied when a counter is put in the list, before any flash. It must be
    // declared after the object, from which it is initialized.
    struct Counter {
        Object& object;
        UIImage& alarm;
        Vec3 scale = object.LocalScale();
    };
    std::vector<Counter> counters;
    for (Object* counter :
         {&Object::FindComponent<CoinsBar>()->Owner(), &Object::FindComponent<ShopPopupCoinBar>()->Owner()}) {
        Object* const alarm = counter->FindChild("Alarm");
        ASSERT_TRUE(alarm) << counter->Name();
        counters.push_back({*counter, alarm->RequireComponent<UIImage>()});
    }

    // Pressed again while it flashes, it flashes once more, as brightly.
    EXPECT_FALSE(CoinsBar::TrySpend(20, "Test"));
    RunSeconds(0.15);
    EXPECT_FALSE(CoinsBar::TrySpend(20, "Test"));
    // The counters are read 0.25 s after the second press, and must be at rest 0.55 s after it.
    RunSeconds(0.25);
    for (const Counter& counter : counters) {
        EXPECT_GT(counter.object.LocalScale().x, counter.scale.x * 1.15f) << counter.object.Name();
        EXPECT_GT(counter.alarm.color.a, 0.9f) << counter.object.Name();
    }
    RunSeconds(0.3);
    for (const Counter& counter : counters) {
        EXPECT_EQ(counter.object.LocalScale(), counter.scale) << counter.object.Name();
        EXPECT_EQ(counter.alarm.color.a, 0) << counter.object.Name();
    }
}

TEST_F(CoinsTest, ASecondBarGoesWithoutTouchingTheBalance) {
    Enter(Scenes::Room, {{"Coins", "5"}});
    // The handle becomes empty once the copy has destroyed itself.
    const Handle<Object> copy = Instantiate(Template::Load("economy/coins/bar"));
    RunFrames();
    EXPECT_FALSE(copy);
    EXPECT_TRUE(CoinsBar::IsActive());
    EXPECT_EQ(SavedTotal(), 5);
}

TEST_F(CoinsTest, TheShopsCounterLiesExactlyOverTheRoomsOnEveryScreen) {
    Enter(Scenes::Room);
    PopupsManager::TryShowPopup(Popups::Shop);
    const RectTransform& rooms = RectOf(*Object::FindComponents<CoinsBar>().at(0));
    const RectTransform& shops = RectOf(*Object::FindComponents<ShopPopupCoinBar>().at(0));
    // The widths cover a 16:9, a 4:3 and a very wide screen, each with a second to settle.
    for (const auto [width, height] : {std::pair{1280, 720}, {960, 720}, {1680, 720}}) {
        Screen::SetSize(width, height);
        RunFrames(60);
        const Rect under = rooms.ScreenRect(), over = shops.ScreenRect();
        EXPECT_NEAR(glm::distance(over.min, under.min), 0, 0.5f) << width << " x " << height;
        EXPECT_NEAR(glm::distance(over.max, under.max), 0, 0.5f) << width << " x " << height;
    }
}

TEST_F(CoinsTest, ABonusIsPaidOnceHoweverItsPopupGoes) {
    Enter(Scenes::Room);
    ShowBonus(10);
    // Nothing is saved while the popup is open; closing it pays, as ten coins lying on the floor.
    EXPECT_EQ(SavedTotal(), 0);
    PopupsManager::CloseActivePopup();
    EXPECT_EQ(Object::FindComponents<WorldCoin>().size(), 10);
    EXPECT_EQ(SavedTotal(), 10);

    ShowBonus(20);
    // Another popup taking its place also pays: 10 + 20 = 30.
    PopupsManager::TryShowPopup(Popups::Shop);
    EXPECT_EQ(SavedTotal(), 30);

    ShowBonus(40);
    // The game restarts with the popup still open, and the 40 must be there afterwards, making 70.
    Restart();
    Enter(Scenes::Room);
    EXPECT_EQ(CoinsBar::GetCoinsCount(), 70);
}

}  // namespace
}  // namespace tests
