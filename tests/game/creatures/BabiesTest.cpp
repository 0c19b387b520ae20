/*
 * Takes eggs and newborns through their whole course in a real room: laid in a slot, counted down,
 * tapped open, fed, slept off and grown up. SpawnAnimal puts a baby into AnimalController's list,
 * OnTouch drives it on once its state allows, and the last touch turns it into an adult in the
 * other list. Much of this has to survive Restart, which keeps the save but makes the objects
 * anew, so babies are looked up again afterwards. Tests that alter content write it before the
 * room or template that uses it is loaded.
 */
#include <fstream>

#include "engine/input/InputFeed.h"
#include "engine/platform/Preferences.h"
#include "engine/rig/Animator.h"
#include "engine/rig/Rig.h"
#include "game/creatures/MindBubble.h"
#include "game/creatures/adults/BaseAnimalBehaviour.h"
#include "game/creatures/babies/BaseBabyBehaviour.h"
#include "game/creatures/roster/AnimalController.h"
#include "game/economy/seasons/EnvironmentEffect.h"
#include "game/economy/seasons/EnvironmentEffectController.h"
#include "game/frame/camera/CameraMovement.h"
#include "game/frame/progress/PlayerDataManager.h"
#include "game/frame/rooms/World.h"
#include "game/ui/timers/Timer.h"
#include "tests/support/GameTest.h"
#include "tests/support/SourceTree.h"

namespace tests {
namespace {

using enum UnicornTypes;
constexpr int NEXT_SLOT = AnimalController::NEXT_FREE_SLOT;

class BabiesTest : public GameTest {
protected:
    // The end of the list, so this means another baby as soon as one more is laid. It is called
    // afresh rather than kept over a Lay or a Restart.
    static BaseBabyBehaviour& Newest() { return *AnimalController::BabyAnimals().back(); }

    // A kind that is already there is not laid again, and then this returns whichever baby was the
    // newest before.
    static BaseBabyBehaviour& Lay(UnicornTypes kind, bool isFree = false) {
        AnimalController::SpawnAnimal(kind, false, NEXT_SLOT, isFree);
        return Newest();
    }

    // The whole countdown from its saved start to its saved end, not what is left of it, so frames
    // run in between do not matter.
    static double HatchSeconds(const BaseBabyBehaviour& egg) {
        const int id = egg.Data().id;
        return (PlayerDataManager::GetEggEndHatchTime(id) - PlayerDataManager::GetEggStartHatchTime(id)).TotalSeconds();
    }

    static void EnterWithHungryNewborn() { Enter(Scenes::Room, HungryNewborn()); }

    /// The least height of the newest egg's shell for its width over that long, as it is drawn.
    static float Flattest(double seconds) {
        Rig& puppet = *Newest().Owner().GetComponentInChildren<Rig>();
        const int shell = puppet.Data().FindBone("egg");
        float least = std::numeric_limits<float>::max();
        for (double time = 0; time < seconds; time += FRAME) {
            RunFrames();
            // Dividing the length of the drawn y axis by that of the x axis cancels any scale that
            // is common to both. An egg drawn 1.2 wide and 0.9 high gives 0.75, and smaller means
            // flatter.
            const Affine drawn = puppet.BoneToWorld(shell);
            least = std::min(least, glm::length(drawn.y) / glm::length(drawn.x));
        }
        return least;
    }
};

TEST_F(BabiesTest, EggsMoveAlongTheHatchTableUnlessTheyAreFree) {
    Enter(Scenes::Room);
    const std::vector<float> table = AnimalController::EggHatchTimers();
    // As shipped there are no ads, which halves every time.
    EXPECT_NEAR(HatchSeconds(Newest()), table[0] / 2, 0.01);
    // A free egg takes the first time of the table and does not use up a place in it: the paid one
    // after it still gets the second.
    EXPECT_NEAR(HatchSeconds(Lay(DedozevAngel, true)), table[0] / 2, 0.01);
    EXPECT_NEAR(HatchSeconds(Lay(TallEmo)), table[1] / 2, 0.01);

    // More free eggs than were ever laid must not lead to a place before the start of the table;
    // the first entry is used.
    Preferences::SetInt("FreeAnimalsSpawned", 50);
    EXPECT_NEAR(HatchSeconds(Lay(SmallMint)), table[0] / 2, 0.01);
    // An id equal to the size is one past the last entry, where the default time takes over.
    SavedData::SetInt("AnimalId", static_cast<int>(table.size()));
    EXPECT_NEAR(HatchSeconds(Lay(SmallPear)), BaseBabyBehaviour::DEFAULT_HATCH_TIME / 2, 0.01);
}

TEST_F(BabiesTest, EggsTakeFreeSlotsAndAKindIsLaidOnlyOnce) {
    const auto expectApart = [] {
        std::vector<float> places;
        for (const auto* baby : AnimalController::BabyAnimals()) places.push_back(baby->Position().x);
        // Sorted, so that comparing neighbours is enough to show that no two eggs at all are
        // closer than 1.
        std::ranges::sort(places);
        ASSERT_EQ(places.size(), 4);
        for (size_t i = 1; i < places.size(); ++i) EXPECT_GE(places[i] - places[i - 1], 1);
    };
    Enter(Scenes::Room);
    Lay(TallEmo);
    // The repeat adds no egg and no id, which is why there are four places and an AnimalId of 4
    // below: the room's first egg, TallEmo and the two free ones.
    Lay(TallEmo);
    // Slot 1000 lies far beyond any sensible row, yet the egg must still get a place of its own.
    AnimalController::SpawnAnimal(DedozevBee, true, 1000, true);
    AnimalController::SpawnAnimal(SmallMint, true, 29, true);
    expectApart();
    EXPECT_EQ(SavedData::GetInt("AnimalId"), 4);
    // An egg already counts as existing when a newborn is asked for, but not when an adult is.
    EXPECT_TRUE(AnimalController::AnimalExists(TallEmo, AnimalLifeTypes::Newborn));
    EXPECT_FALSE(AnimalController::AnimalExists(TallEmo, AnimalLifeTypes::Adult));

    Restart();
    Enter(Scenes::Room);
    expectApart();
}

// The playroom moves its walls out to take in its eggs, so an egg place however far out is laid in, and the room
// reaches past it.
TEST_F(BabiesTest, ThePlayroomWidensForAnEggPlaceBeyondItsWalls) {
    std::ifstream file(SourceDir() / "content/creatures/roster.template.yaml");
    std::string roster{std::istreambuf_iterator<char>(file), {}};
    // The 17 characters are the searched text itself. If the roster no longer contains it, find
    // returns npos and replace throws, so the test cannot pass on unchanged content.
    roster.replace(roster.find("eggPositions: [0,"), 17, "eggPositions: [90,");
    WriteContent("creatures/roster.template.yaml", roster);
    Enter(Scenes::Room);
    EXPECT_EQ(Newest().Position().x, 90);
    EXPECT_GT(World::Instance()->GetRightWallPos().x, 91);
}

// Eggs in neighbouring slots each keep their countdown right over them, with room to tell the two apart.
TEST_F(BabiesTest, CountdownsOverNeighbouringEggsStandApartEachOverItsOwnEgg) {
    Enter(Scenes::Room);
    Lay(TallEmo);
    Lay(SmallMint);
    RunSeconds(1);
    std::vector<std::pair<float, Rect>> eggs;
    for (const BaseBabyBehaviour* const egg : AnimalController::BabyAnimals()) {
        const Timer& countdown = *egg->Countdown();
        ASSERT_TRUE(countdown.showing);
        // No shift: the countdowns must have room where they are, without one being pushed aside
        // for another.
        EXPECT_EQ(countdown.Shift(), Vec2(0));
        eggs.emplace_back(egg->Position().x, countdown.BoxBounds());
    }
    ASSERT_EQ(eggs.size(), 3);
    // Ordered by the place of the egg, so that the gap below is measured between real neighbours,
    // whatever slots they were laid in.
    std::ranges::sort(eggs, {}, [](const auto& egg) { return egg.first; });
    for (size_t i = 0; i < eggs.size(); ++i) {
        EXPECT_NEAR(eggs[i].second.Center().x, eggs[i].first, 0.2f);
        // The free space from the right edge of one box to the left edge of the next.
        if (i > 0) EXPECT_GE(eggs[i].second.min.x - eggs[i - 1].second.max.x, 0.5f);
    }
}

TEST_F(BabiesTest, TheCheckWantsASlotForThePresentRoomAroundEveryEggAndTapsToHatch) {
    // Slots 1.2 apart and then one last slot anywhere. With 30 slots the row ends at 33.6, so 40
    // is clear of it, while 10.3 falls between 9.6 and 10.8. The pair at fault is thus far apart
    // in the list, and is found only by comparing places, not list neighbours.
    const auto roster = [](int count, float last) {
        std::vector<float> xs;
        for (int slot = 0; slot + 1 < count; ++slot) xs.push_back(static_cast<float>(slot) * 1.2f);
        xs.push_back(last);
        return fmt::format("template: creatures/roster\ncomponents: {{AnimalController: {{eggPositions: [{}]}}}}",
                           fmt::join(xs, ", "));
    };
    const auto egg = [](std::string_view fields) {
        return fmt::format("template: creatures/babies/baby\ncomponents: {{UnicornBabyBehaviour: {{{}}}}}", fields);
    };
    const std::pair<std::string, std::string_view> cases[] = {
        {roster(30, 40), ""},
        {roster(29, 40), "eggPositions needs 30 or more slots"},
        {roster(30, 10.3f), "the egg slots at x 9.6 and 10.3 are less than 1 apart"},
        {egg("tapToHatchCount: 1, minSleepTime: 2, maxSleepTime: 2"), ""},
        {egg("tapToHatchCount: 0"), "tapToHatchCount must be 1 or more"},
        {egg("tapToHatchCount: 4"), "4 taps to hatch need a bounce and 4 click clips, and 4 crack stages"},
        {egg("minSleepTime: 1.5"), "the sleep needs 2 s or more"},
        {egg("minSleepTime: 6, maxSleepTime: 5"), "the sleep needs 2 s or more"},
    };
    for (const auto& [text, problem] : cases) {
        WriteContent("bad.template.yaml", text);
        // Every case uses the same file name. Dropping the template of the last round makes Load
        // read the text just written.
        Assets::UnloadUnused();
        std::string found;
        try {
            Construction(*Template::Load("bad")).Validate();
        } catch (const ContentError& error) {
            found = error.what();
        }
        EXPECT_THAT(found, testing::HasSubstr(problem)) << text;
        // Where no problem is named, the substring check would accept any message, so this also
        // requires that there was none.
        EXPECT_EQ(found.empty(), problem.empty()) << found;
    }
}

TEST_F(BabiesTest, TheCheckWantsEachAdultOnItsBodysRigAndAnEggForEveryKind) {
    const auto roster = [](std::string_view field, std::string_view small, std::string_view tall) {
        return fmt::format(
            "template: creatures/roster\ncomponents: {{AnimalController: {{{}: {{Small: {}, Tall: {}}}}}}}", field,
            small, tall);
    };
    const std::pair<std::string, std::string_view> cases[] = {
        {roster("adultTemplates", "creatures/adults/small", "creatures/adults/small"),
         "the tall adult must be a puppet on the rig 'creatures/rigs/tall'"},
        {roster("babyTemplates", "creatures/babies/tall", "creatures/babies/tall"),
         "the rig 'creatures/babies/tall' has no skin 'smallBlue'"},
    };
    for (const auto& [text, problem] : cases) {
        WriteContent("bad.template.yaml", text);
        Assets::UnloadUnused();
        EXPECT_THAT([] { Construction(*Template::Load("bad")).Validate(); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(problem)))
            << text;
    }
}

TEST_F(BabiesTest, AnEggWithoutASkinOfItsKindLooksLikeAnotherOfItsBody) {
    std::ifstream file(SourceDir() / "content/creatures/babies/tall.rig.yaml");
    std::string rig{std::istreambuf_iterator<char>(file), {}};
    const std::string emo = "  tallEmo: creatures/babies/kinds@TallEmo\n";
    // Takes out just this kind's line. Were the line not there, erase would throw for a position
    // past the end and the test would fail.
    rig.erase(rig.find(emo), emo.size());
    // Another first skin, so that only the stand-in of the body can be what shows.
    rig.replace(rig.find("skin: tallPinky"), 15, "skin: tallFiery");
    WriteContent("creatures/babies/tall.rig.yaml", rig);
    Enter(Scenes::Room);
    Lay(TallEmo);
    Rig& puppet = *Newest().Owner().GetComponentInChildren<Rig>();
    // Neither the missing tallEmo nor tallFiery, which is now the rig's first skin, so the choice
    // was made by body.
    EXPECT_EQ(puppet.GetSkeleton().CurrentSkin()->Name(), "tallPinky");
    EXPECT_THAT(TakeErrors(), testing::Contains("The rig 'creatures/babies/tall' has no skin 'tallEmo'"));
}

TEST_F(BabiesTest, EachCountedTapPlaysItsOwnClickAndLeavesItsCrackStageThroughAReload) {
    const auto clipOn = [](AnimationTrack track) {
        Rig& puppet = *Newest().Owner().GetComponentInChildren<Rig>();
        return std::string(puppet.GetTracks().Current(static_cast<int>(track)).ClipName());
    };
    Enter(Scenes::Room);
    Lay(TallEmo);
    // Restarts with the whole hatch time gone by, so that the egg is ready to be tapped.
    Restart(BaseBabyBehaviour::DEFAULT_HATCH_TIME);
    Enter(Scenes::Room);
    RunFrames(2);
    // Ready but not tapped yet: the body plays click 0 and there is no crack stage.
    EXPECT_EQ(clipOn(AnimationTrack::Body), "eggClick0");
    EXPECT_EQ(clipOn(AnimationTrack::Face), "");

    Newest().OnTouch({});
    EXPECT_EQ(clipOn(AnimationTrack::Body), "eggClick1");
    EXPECT_EQ(clipOn(AnimationTrack::Face), "eggCracks1");
    RunSeconds(0.2);
    Newest().OnTouch({});  // too soon to count
    EXPECT_EQ(clipOn(AnimationTrack::Face), "eggCracks1");
    // This makes 0.6 seconds since the counted tap and 0.4 since the ignored one. The next tap
    // counts, so the wait that is required lies between 0.2 and 0.6 seconds.
    RunSeconds(0.4);
    Newest().OnTouch({});
    EXPECT_EQ(clipOn(AnimationTrack::Body), "eggClick2");
    EXPECT_EQ(clipOn(AnimationTrack::Face), "eggCracks2");

    Restart();
    Enter(Scenes::Room);
    RunFrames(2);
    // The number of taps is saved, and the crack stage is put back from it without a new tap.
    EXPECT_EQ(clipOn(AnimationTrack::Face), "eggCracks2");
    EXPECT_EQ(Newest().State(), AnimalBabyState::CanGrow);
}

TEST_F(BabiesTest, AnEggsHintKnocksNoFlatterThanATapSquashesIt) {
    Enter(Scenes::Room);
    Lay(TallEmo);
    RunSeconds(1);
    Newest().Owner().RequireComponent<Animator>().Play("Hint");
    // Measured before the restart, as Flattest follows the newest egg that exists while it runs.
    const float hint = Flattest(1.6);

    Restart(BaseBabyBehaviour::DEFAULT_HATCH_TIME);
    Enter(Scenes::Room);
    RunFrames(2);
    Newest().OnTouch({});
    // The call runs its 0.9 seconds right here, directly after the tap, so the squash falls within
    // what it measures. The hint's least ratio has to be the same or higher.
    EXPECT_GE(hint, Flattest(0.9));
}

TEST_F(BabiesTest, EndedCountdownsStayEndedThroughARestart) {
    Enter(Scenes::Room);
    // Moves the next egg past the end of the table, so that an egg with the default time is tested
    // along with the room's first one.
    SavedData::SetInt("AnimalId", static_cast<int>(AnimalController::EggHatchTimers().size()));
    Lay(TallEmo);
    AnimalController::EndEggTimers();
    RunFrames(2);
    ASSERT_EQ(Newest().State(), AnimalBabyState::CanGrow);

    Restart();
    Enter(Scenes::Room);
    RunFrames(2);
    // Ending a countdown has to change what is saved; otherwise the reloaded eggs would go back to
    // waiting.
    for (const auto* egg : AnimalController::BabyAnimals()) EXPECT_EQ(egg->State(), AnimalBabyState::CanGrow);
}

TEST_F(BabiesTest, TheSeventhDailyBonusIsAFreeEgg) {
    Enter(Scenes::Room, {{"dailyBonusIndex", "-1"}});
    // Nothing is tapped: entering the room is enough to claim the bonus and lay its egg.
    EXPECT_EQ(AnimalController::GetAnimalLifeType(DedozevBee), AnimalLifeTypes::Egg);
    EXPECT_EQ(AnimalController::FreeAnimalsSpawned(), 1);
    EXPECT_EQ(SavedData::GetInt("dailyBonusClaimed"), 1);
}

TEST_F(BabiesTest, EveryKindHatchesAndGrowsUp) {
    Enter(Scenes::Room);
    for (const UnicornTypes kind : AllKinds()) Lay(kind);
    AnimalController::EndEggTimers();
    for (int tap = 0; tap < 3; ++tap) {
        // A tap too soon after the last one is not counted. Waiting 0.6 seconds before each lets
        // all three count, and three open an egg.
        RunSeconds(0.6);
        for (auto* egg : AnimalController::BabyAnimals()) egg->OnTouch({});
    }
    RunFrames();
    ASSERT_EQ(AnimalController::HatchedNewbornsCount(), std::ssize(AllKinds()));

    for (auto* baby : AnimalController::BabyAnimals()) {
        // Skips the meals and sleeps, so that the next touch already makes an adult.
        baby->NewbornCanGrow();
        baby->OnTouch({});
    }
    RunFrames();
    // The kind of the room's first egg was asked for again above without being laid twice, so
    // there is exactly one adult for each kind.
    EXPECT_EQ(AnimalController::TotalAnimalCount(), std::ssize(AllKinds()));
    EXPECT_EQ(Object::FindComponent<BaseBabyBehaviour>(), nullptr);
}

TEST_F(BabiesTest, ANewbornGrowsUpInTheArcadeRoomToo) {
    // The arcade room has no door to itself for the new adult to open.
    Enter(Scenes::ArcadeRoom, HungryNewborn({{"BackstageVisited", "1"}}));
    ASSERT_EQ(AnimalController::BabyAnimals().size(), 1);
    Newest().NewbornCanGrow();
    Newest().OnTouch({});
    RunFrames();
    EXPECT_EQ(Object::FindComponent<BaseBabyBehaviour>(), nullptr);
    EXPECT_EQ(AnimalController::GetAnimalLifeType(SmallBlue), AnimalLifeTypes::Adult);
}

// A newborn's thought bubble is drawn above the room. A tap where it is seen is the newborn's, though a grown-up stands
// nearer, its body and hit area behind the bubble, at every shape.
TEST_F(BabiesTest, ATapOnAThoughtBubbleIsItsNewbornsThoughABodyStandsNearer) {
    NeedWindow();
    for (const Vec2& size : {Vec2(1280, 720), Vec2(1024, 768)}) {
        SCOPED_TRACE(fmt::format("at {}x{}", size.x, size.y));
        Screen::SetSize(size.x, size.y);
        SaveKeys keys = HungryNewborn({{"AnimalId", "2"}});
        keys[KindKey(TallRainbow)] = "3";
        keys[KindKey(TallRainbow, "Number")] = "1";
        Enter(Scenes::Room, keys);
        BaseBabyBehaviour& newborn = Newest();
        // Being ready to grow tells who got the tap: if the newborn did, it becomes an adult.
        newborn.NewbornCanGrow();
        CameraMovement::SetPosition(newborn.Position().x, true);
        RunSeconds(1);
        Object& bubble = *newborn.Owner().FindDescendant("MindBubble");
        const Collider2D& thought = bubble.RequireComponent<Collider2D>();
        BaseAnimalBehaviour& grownUp = *AnimalController::Animals().at(0);
        // Keeps it where it is put, and gives it a state that would change if the finger picked it
        // up.
        grownUp.TakeManualControl();
        const Vec2 middle = thought.Bounds().Center();
        const Collider2D& body = grownUp.Owner().RequireComponent<Collider2D>();
        // How far the centre of the hit area is from the animal's position. Taking it off the
        // bubble's middle puts the two centres on one another: with a centre 1 above the position,
        // the animal goes 1 below the middle.
        const Vec2 reach = body.Bounds().Center() - Vec2(grownUp.Position());
        // A smaller z is nearer to the camera, so by depth alone the grown-up would win the tap.
        grownUp.SetPosition({middle - reach, newborn.Position().z - 1});
        RunFrames();
        const std::optional<Vec2> point = SeenWithin(bubble, body, Camera::Main()->WorldToScreen({middle, 0}));
        // Without a point that is in both the bubble and the body there would be nothing to decide
        // between, and the checks below would prove nothing.
        ASSERT_TRUE(point);
        InputFeed::FingerDown(0, *point);
        RunFrames(3);
        InputFeed::FingerUp(0, *point);
        RunFrames();
        EXPECT_EQ(AnimalController::GetAnimalLifeType(SmallBlue), AnimalLifeTypes::Adult);
        EXPECT_EQ(grownUp.State(), AnimalState::ManualControl);
        // Clears the grown newborn and the moved adult away, so that the next shape starts from
        // its own keys.
        Restart();
    }
}

TEST_F(BabiesTest, AfterTheFirstVisitANewbornNeedsThreeMealsAndSleepsOffEach) {
    EnterWithHungryNewborn();
    for (int meal = 1; meal <= 3; ++meal) {
        ASSERT_TRUE(Newest().CanEat());
        Newest().OnTouch({});
        Newest().Eat(FoodType::Default);
        // At 8.5 seconds the meal is over and it is asleep. With the 10 seconds below the sleep
        // has passed too, so the next round starts with one that can eat again.
        RunSeconds(8.5);
        EXPECT_EQ(Newest().Status(), AnimalBabyStatus::Sleep);
        EXPECT_EQ(Newest().State(), AnimalBabyState::CanInteract);
        RunSeconds(10);
    }
    // The third meal counts in full only after its sleep, when the newborn no longer asks for food
    // but can grow.
    EXPECT_EQ(Newest().State(), AnimalBabyState::CanGrow);

    Restart();
    Enter(Scenes::Room);
    EXPECT_TRUE(The<MindBubble>().IsShowing() && The<MindBubble>().CanGrowUp());
}

TEST_F(BabiesTest, AMealThatIsCutShortCountsAndResumesAsSleep) {
    EnterWithHungryNewborn();
    Newest().Eat(FoodType::Default);
    // No frame is run after Eat, so the meal must have been saved as it began.
    Restart();
    Enter(Scenes::Room);
    EXPECT_EQ(Newest().Status(), AnimalBabyStatus::Sleep);
    EXPECT_EQ(SavedData::GetInt("feedToGrowCounter0"), 1);
    // The sleep is taken from its start after the reload and is over within these 10.1 seconds.
    RunSeconds(10.1);
    EXPECT_TRUE(Newest().CanEat());
}

TEST_F(BabiesTest, TheEveningSparesWhatGlowsOnANewborn) {
    Enter(Scenes::Room);
    // The type has to be known before Make can read a template that names it.
    ContentTypes::AddComponents<EnvironmentEffect>();
    auto& evening =
        Make(R"(components: [{EnvironmentEffect: {effectType: ChristmasSunset, objectColor: [0.5, 0.5, 1, 1]}}])")
            .RequireComponent<EnvironmentEffect>();
    The<EnvironmentEffectController>().SetSnowGlobeEffect(evening);
    Rig& fiery = *Lay(SmallFiery).Owner().GetComponentInChildren<Rig>();
    Rig& plain = *Lay(SmallMint).Owner().GetComponentInChildren<Rig>();
    evening.ShowEffect();
    const auto redOf = [](Rig& rig, const char* slot) {
        return rig.GetSkeleton().SlotColor(rig.Data().FindSlot(slot)).r;
    };
    // A rig with glowing parts is tinted slot by slot: the body takes the evening's red of 0.5
    // while the mane keeps its full 1. The plain one is tinted as a whole, through the colour of
    // its rig.
    EXPECT_EQ(redOf(fiery, "body"), 0.5f);
    EXPECT_EQ(redOf(fiery, "mane"), 1);
    EXPECT_EQ(plain.color.r, 0.5f);
}

TEST_F(BabiesTest, AHiddenEggStaysUntouchableWhenADragEnds) {
    Enter(Scenes::Room);
    const Collider2D& collider = *Newest().GetComponent<Collider2D>();
    Newest().Show(false);
    // Switches the babies' colliders back on together, but must leave out one that is hidden, or
    // an egg that nobody sees would take touches. Showing it again brings its collider back.
    AnimalController::SetBabyCollidersActive(true);
    EXPECT_FALSE(collider.IsEnabled());
    Newest().Show(true);
    EXPECT_TRUE(collider.IsEnabled());
}

}  // namespace
}  // namespace tests
