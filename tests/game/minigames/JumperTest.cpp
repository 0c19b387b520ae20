/*
 * Plays the jumping minigame from entry to win or loss, and checks the prize it pays, the field it
 * lays out, its input and its hint. Some tests call JumperLevel and JumperField directly. The
 * others load a scene with chosen saved keys and then drive the running controller through the
 * fixture's helpers. Those helpers advance frames until the creature is at rest, so each check
 * sees a settled state. Saved keys must be given on entry, since they decide the level that is
 * built.
 */
#include "engine/core/Random.h"
#include "engine/input/InputFeed.h"
#include "engine/ui/graphics/UILabel.h"
#include "game/creatures/animation/adult/UnicornAnimations.h"
#include "game/frame/progress/PlayerDataManager.h"
#include "game/frame/progress/TempDataManager.h"
#include "game/frame/rooms/GiftList.h"
#include "game/minigames/jumper/JumperAnimalController.h"
#include "game/minigames/jumper/JumperControllerV2.h"
#include "game/minigames/jumper/scenery/JumperScenery.h"
#include "tests/support/GameTest.h"

namespace tests {
namespace {

using testing::ElementsAre;

class JumperTest : public GameTest {
protected:
    // Looked up at every call and not kept, because entering a scene again or restarting within a
    // test replaces the running game.
    static JumperControllerV2& Game() { return The<JumperControllerV2>(); }
    static Vec3 CreaturePosition() { return The<JumperAnimalController>().Position(); }

    static void RunUntilAtRest() {
        // The frame comes before the check: right after a jump is asked for, the creature may
        // still count as standing, and testing first could end the wait before it leaves the
        // ground.
        do RunFrames();
        while (!Game().IsStanding() && Game().State() != JumperState::Failed);
    }

    /// One jump along the path, and whatever ride it leads to.
    static void Step() {
        // The direction is the path's column on the next row less the current one, so from column
        // 3 to a path at column 4 it is 1, and to a path at column 2 it is -1.
        Game().GoInADirection(Game().Field().PathColumn(Game().Row() + 1) - Game().Column());
        RunUntilAtRest();
    }

    // Follows the path until the creature no longer stands, checking the world after each landing.
    // A failed ASSERT leaves only this helper, so the calling test still runs its own checks.
    static void Win() {
        while (Game().IsStanding()) {
            Step();
            ASSERT_FLOAT_EQ(CreaturePosition().y, Game().Field().RowHeight(Game().Row()));
            // Height stays under 50 even on climbs of 120 rows, which holds only if the world is
            // moved back down on the way. The check above compares with the field's own row
            // height, so creature and field must move together.
            ASSERT_LT(CreaturePosition().y, 50) << "the world was not shifted";
            ASSERT_LE(Object::FindComponents<JumperPlatformV2>().size(), 35u);
        }
        RunSeconds(3.1);
        ASSERT_EQ(Game().State(), JumperState::Win);
    }

    // Jumps left whatever the path does. A platform may happen to be there, so it can take several
    // jumps before one misses. The wait afterwards gives the loss time to play out.
    static void Fall() {
        while (Game().IsStanding()) {
            Game().GoInADirection(-1);
            RunUntilAtRest();
        }
        RunSeconds(2.1);
    }

    // Press and release fall in different frames, so the game sees the finger down before it sees
    // it lifted.
    static void Tap(Vec2 pixel) {
        InputFeed::FingerDown(0, pixel);
        RunFrames();
        InputFeed::FingerUp(0, pixel);
        RunFrames();
    }
};

TEST_F(JumperTest, ChoosesThePrizeAndItsRow) {
    using enum JumperGiftType;
    using enum JumperPresetTypes;
    // The first three fields set up a case and the last three are what JumperLevel::Choose must
    // return for it.
    const struct {
        JumperPresetTypes preset;
        SaveKeys saved;
        bool forTune;
        JumperGiftType gift;
        bool isCustom;
        int topRow;
    } cases[] = {
        {Normal, {{"MinigameLevel", "16"}}, false, Gift, false, 100},
        {Normal, {{"MinigameLevel", "17"}}, false, Gift, true, 120},
        {Normal, {}, true, Tune, false, 120},
        {Portal, {{"Portal", "1"}, {"PortalMinigameLevel", "1"}}, false, PortalEgg, false, 36},
        {Portal, {{"Portal", "1"}, {"PortalMinigameLevel", "99"}}, false, PortalEgg, false, 72},
        {Portal, {{"Portal", "3"}, {"SpawnedPortalLockedEgg", "1"}}, false, Gift, true, 120},
        // The egg has been unlocked, which cleared its flag.
        {Portal, {{"Portal", "2"}, {"SpawnedPortalLockedEgg", "0"}}, false, Gift, true, 120},
    };
    // Taken by reference because the failure message finds the case's index, counted from 0, by
    // subtracting the array's start from the element's address; a copy would have an unrelated
    // address.
    for (const auto& expected : cases) {
        // Each case begins afresh, so that keys saved for one, such as the portal's, cannot decide
        // the prize of the next.
        Restart();
        Save(expected.saved);
        TempDataManager::Get().collectingTunesInMinigame = expected.forTune;
        const auto data = Asset<JumperPresetData>::Load(expected.preset == Portal ? "minigames/jumper/portal"
                                                                                  : "minigames/jumper/normal");
        const JumperLevel level = JumperLevel::Choose(expected.preset, *data);
        EXPECT_EQ(std::tie(level.giftType, level.isCustom, level.topRow),
                  std::tie(expected.gift, expected.isCustom, expected.topRow))
            << "case " << &expected - cases;
    }
}

TEST_F(JumperTest, PaysCoinsAndTunesWithoutAdvancingTheLevel) {
    JumperLevel{}.AddGift();
    EXPECT_FALSE(GiftList::IsSaved()) << "the room has not made its list yet";

    GiftList().Save();
    // With a list now saved, the gift is added to it. The single entry expected below also shows
    // that the earlier call, made with no list, left nothing waiting.
    JumperLevel{.isCustom = true}.AddGift();
    ASSERT_EQ(GiftList::Load().list.size(), 1u);
    EXPECT_EQ(GiftList::Load().list[0].type, GiftboxType::Coins);
    EXPECT_EQ(GiftList::Load().list[0].coinAmount, 20);

    PlayerDataManager::SetPortalState(PortalStates::SpawnTune);
    // Set to a known room so that the check after the payment can tell that paying a tune leaves
    // it alone.
    TempDataManager::Get().lastRoom = Scenes::ArcadeRoom;
    JumperLevel{.giftType = JumperGiftType::Tune}.AddGift();
    EXPECT_EQ(PlayerDataManager::GetTunesCount(), 1);
    EXPECT_EQ(PlayerDataManager::PortalState(), PortalStates::SpawnCoins);
    EXPECT_EQ(TempDataManager::Get().lastRoom, Scenes::ArcadeRoom);

    // Neither value is set in this test, so zero here means that none of the three payments moved
    // it on.
    EXPECT_EQ(PlayerDataManager::MinigameLevel(), 0);
    EXPECT_EQ(GiftList::ToyGiftIndex(), 0);
}

TEST_F(JumperTest, SpreadsPowerUpsOverTheLevelAndKeepsThemFromThePrize) {
    // With the top at 31, row 24 lies 7 below the prize and keeps its power-up; with the top at 30
    // it would lie 6 below, and only row 8 is left.
    EXPECT_THAT(JumperField::PowerUpRows({.topRow = 31}, 100), ElementsAre(8, 24));
    EXPECT_THAT(JumperField::PowerUpRows({.topRow = 30}, 100), ElementsAre(8));
    EXPECT_THAT(JumperField::PowerUpRows({.topRow = 100}, 100), ElementsAre(50));
    EXPECT_THAT(JumperField::PowerUpRows({.topRow = 120}, 100), ElementsAre(50, 100));
    // In the portal the rows are 9 apart, and 36, the next in line, is left out because it is the
    // prize's own row.
    EXPECT_THAT(JumperField::PowerUpRows({.isPortal = true, .topRow = 36}, 72), ElementsAre(9, 18, 27));
}

TEST_F(JumperTest, ALongClimbUnlocksEveryPlatformAndStaysSmall) {
    // Level 17 gives a climb of 120 rows, where level 16 stops at 100, and the high score below
    // counts those rows.
    Enter(Scenes::Jumper, {{"MinigameLevel", "17"}});
    Win();
    EXPECT_EQ(PlayerDataManager::JumperHighScore(), 120);
    EXPECT_EQ(PlayerDataManager::UnlockedJumperPlatformTypes(), 3);
}

TEST_F(JumperTest, OnlyALateTapIsKeptForTheLandingAndNoneOnTheHudJumps) {
    Enter(Scenes::Jumper);
    RunSeconds(1);
    Tap({100, 670});
    EXPECT_EQ(Game().Row(), 0) << "a tap on the coins";

    const auto tapTowardsRow = [](int row) {
        const JumperField& field = Game().Field();
        // The side is chosen from the column the game reports at the moment of the tap, so a tap
        // made in mid-jump is aimed from there.
        Tap({field.PathColumn(row) > Game().Column() ? 1150 : 130, 90});
    };
    tapTowardsRow(1);
    // Follows the first tap at once, early in the jump, and must be dropped: a second later the
    // creature is still on row 1.
    tapTowardsRow(2);
    RunSeconds(1);
    EXPECT_EQ(Game().Row(), 1);

    tapTowardsRow(2);
    // This far into the jump a tap is late enough to be kept and used on landing, so one wait
    // carries the creature through row 2 to row 3.
    RunSeconds(0.3);
    tapTowardsRow(3);
    RunSeconds(1);
    EXPECT_EQ(Game().Row(), 3);
    EXPECT_TRUE(Game().IsStanding());
}

// A child who cannot read yet is shown how to play: until the first touch a hand taps the button on the side of
// the next good step, the button gives under it and the creature hops that way. A touch on the hand itself jumps,
// and the hint does not come back.
TEST_F(JumperTest, AHandTapsTheWayToGoUntilTheFirstTouch) {
    Enter(Scenes::Jumper);
    RunSeconds(0.6);
    ASSERT_NE(Object::Find("HintHand"), nullptr) << "no hand shows the way";
    Object& hand = *Object::Find("HintHand");
    Object& puppet = The<UnicornAnimations>().Owner();
    // 1 stands for right and -1 for left; the sign is used below for the button's name, the hop's
    // direction and the column reached.
    const int side = Object::Find("NextStep")->Position().x > CreaturePosition().x ? 1 : -1;
    ASSERT_EQ(hand.Parent()->Name(), side > 0 ? "RightButton" : "LeftButton");

    float deepestPress = 1, highestHop = 0;
    for (int frame = 0; frame < 180; ++frame) {
        RunFrames();
        deepestPress = std::min(deepestPress, hand.Parent()->LocalScale().x);
        highestHop = std::max(highestHop, puppet.LocalPosition().y);
        // Holds only when the hop is zero or towards the good step: with side -1, x = -0.3 gives
        // 0.3 on both sides, while x = 0.3 gives -0.3 against 0.3.
        ASSERT_FLOAT_EQ(puppet.LocalPosition().x * side, std::abs(puppet.LocalPosition().x));
    }
    EXPECT_LT(deepestPress, 0.9f);
    EXPECT_GT(highestHop, 0.2f);
    EXPECT_FLOAT_EQ(hand.LocalScale().x, 1);

    const Rect fingers = DrawnOnScreen(hand);
    Tap(fingers.Center());
    // Long enough for the hint to show again if it were going to; a hand scaled to 0 is hidden,
    // and the puppet back at its origin shows that no part of the demonstration hop is left over.
    RunSeconds(6);
    EXPECT_EQ(Game().Row(), 1);
    EXPECT_EQ(Game().Column(), JumperField::CENTER_COLUMN + side);
    EXPECT_EQ(hand.LocalScale().x, 0);
    EXPECT_EQ(puppet.LocalPosition(), Vec3(0));
}

// The hand that shows the way is seen whole, over either button and at every shape, through a round of taps: no
// part of it reaches the edge of the screen, and it leaves the start text free to read.
TEST_F(JumperTest, TheHandThatShowsTheWayStaysWholeInView) {
    NeedWindow();
    for (const int side : {-1, 1}) {
        for (const Vec2& size : SCREEN_SHAPES) {
            const std::string where = fmt::format("{} at {}x{}", side > 0 ? "right" : "left", size.x, size.y);
            Screen::SetSize(size.x, size.y);
            // The first good step is on one side or the other, as the field falls.
            Object* hand = nullptr;
            // Tries seeds 1 to 29 until the first good step falls on the wanted side. The seed
            // must be set before entering, because the field is laid as the scene opens.
            for (uint64_t seed = 1; !hand; ++seed) {
                ASSERT_LT(seed, 30u) << "no field starts to the " << where;
                engine::Random::Seed(seed);
                Enter(Scenes::Jumper);
                Object* shown = Object::Find("HintHand");
                ASSERT_NE(shown, nullptr) << "no hand shows the way";
                if (shown->Parent()->Name() == (side > 0 ? "RightButton" : "LeftButton")) hand = shown;
            }
            const Rect text = Object::Find("StartText")->RequireComponent<UILabel>().TextScreenBounds();
            int shown = 0, edge = 0, onText = 0;
            for (int look = 0; look < 10; ++look) {
                RunFrames(15);
                const Image seen = Renderer::Screenshot();
                // The same view without the hand, so that any pixel that differs belongs to the
                // hand. No frames are run between the two pictures here, or other moving things
                // would be counted too.
                const Image bare = ScreenWithout({hand});
                const int w = seen.Width(), h = seen.Height();
                for (int y = 0; y < h; ++y) {
                    for (int x = 0; x < w; ++x) {
                        if (!Differs(seen.At(x, y), bare.At(x, y))) continue;
                        ++shown;
                        edge += x == 0 || y == 0 || x == w - 1 || y == h - 1;
                        // Image rows count down from the top while the text's bounds count up from
                        // the bottom, so y is flipped and taken at the pixel's centre: in a
                        // picture 720 high, row 0 becomes 719.5.
                        onText += text.Contains({x + 0.5f, h - y - 0.5f});
                    }
                }
            }
            // Without this the two zero counts below would also pass if the hand were never drawn.
            EXPECT_GT(shown, 0) << where;
            EXPECT_EQ(edge, 0) << "pixels of the hand on the edge of the screen, " << where;
            EXPECT_EQ(onText, 0) << "pixels of the hand on the start text, " << where;
        }
    }
}

TEST_F(JumperTest, ACollapseDropsTheCreatureAndContinuingGivesItFirmGround) {
    Enter(Scenes::Jumper, {{"MinigameLevel", "17"}, {"JumperPlatforms", "3"}});
    // Reads row and column afresh at each call, so it follows the creature up and also serves
    // after the restart.
    const auto underfoot = [] { return Game().Field().At(Game().Row(), Game().Column()); };
    do Step();
    while (Game().IsStanding() && !underfoot()->IsPlatformCollapsing());
    const int row = Game().Row();

    // The platform still holds after 2.9 s, and by 5.2 s the creature has fallen and the popup is
    // up.
    RunSeconds(2.9);
    ASSERT_TRUE(Game().IsStanding());
    RunSeconds(2.3);
    ASSERT_TRUE(Object::Find("ContinuePopup"));

    Game().PartialRestart();
    // Longer than the platform held before, so standing at the end shows that the ground given on
    // the same row does not collapse in its turn.
    RunSeconds(5);
    EXPECT_TRUE(Game().IsStanding());
    EXPECT_EQ(Game().Row(), row);
    EXPECT_TRUE(underfoot()->IsPlain());
}

TEST_F(JumperTest, ThePortalsEggIsWonByTheChosenCreatureAndThePortalCloses) {
    // Chosen before entering, since the creature is made with the scene; the name checked below
    // shows which body it was given.
    TempDataManager::Get().selectedAnimalForJumper = UnicornTypes::DedozevBee;
    Enter(Scenes::Portal, {{"Portal", "1"}, {"PortalMinigameLevel", "2"}});
    EXPECT_EQ(The<JumperAnimalController>().Owner().GetComponentInChildren<UnicornAnimations>()->Owner().Name(),
              "Flying");

    Win();
    EXPECT_EQ(PlayerDataManager::PortalState(), PortalStates::SpawnTune);
    EXPECT_EQ(PlayerDataManager::JumperHighScore(), 48);

    Game().ExitGame();
    // Leaving twice must come out the same as leaving once: the portal closes and its level, saved
    // as 2, ends at 1.
    Game().ExitGame();
    EXPECT_TRUE(TempDataManager::Get().closePortal);
    EXPECT_EQ(PlayerDataManager::PortalMinigameLevel(), 1);
}

TEST_F(JumperTest, ALostPortalRunCanBeRestartedOnlyOnceTheEggIsWon) {
    for (const bool isEggWon : {false, true}) {
        Restart();
        // Portal state 1 still has its egg to win and state 2 has it won. The restart button and
        // the closing of the portal must be opposite in the two passes.
        Enter(Scenes::Portal, {{"Portal", isEggWon ? "2" : "1"}});
        Fall();
        Game().UserHideWatchAdPopUp();
        ASSERT_TRUE(Object::Find("LosePopup"));
        EXPECT_EQ(Object::Find("RestartButton") != nullptr, isEggWon);
        Game().ExitGame();
        EXPECT_EQ(TempDataManager::Get().closePortal, !isEggWon);
    }
}

// What floats in the sky over the start drifts while the child looks, and at no shape under the counters or the
// buttons.
TEST_F(JumperTest, WhatFloatsOverTheStartStaysClearOfTheHud) {
    NeedWindow();
    for (const Vec2& size : {Vec2(1024, 768), Vec2(1280, 1024), Vec2(1280, 720), Vec2(1680, 720)}) {
        Screen::SetSize(size.x, size.y);
        Enter(Scenes::Jumper);
        std::vector<Object*> floating;
        // Gathered again after each entry, because the items belong to the scene just opened.
        for (JumperFlyingItem* item : Object::FindComponents<JumperFlyingItem>()) floating.push_back(&item->Owner());
        for (int look = 0; look < 4; ++look) {
            // Looks at 1, 11, 21 and 31 s after entry, to catch the items at different points of
            // their drift; the message counts from the first look.
            RunSeconds(look == 0 ? 1 : 10);
            EXPECT_THAT(UnderTheHud(floating), testing::IsEmpty())
                << look * 10 << " s in at " << size.x << "x" << size.y;
        }
    }
}

}  // namespace
}  // namespace tests
