#include "engine/content/Yaml.h"
#include "engine/input/InputFeed.h"
#include "engine/render/Renderer.h"
#include "engine/rig/Rig.h"
#include "engine/ui/RectTransform.h"
#include "game/creatures/animation/adult/UnicornAnimations.h"
#include "game/creatures/babies/BaseBabyBehaviour.h"
#include "game/economy/matching/Machine.h"
#include "game/economy/matching/PopupMatchingHint.h"
#include "game/economy/portal/PortalBox.h"
#include "game/economy/portal/PortalController.h"
#include "game/economy/tunes/CollectableTune.h"
#include "game/economy/tunes/LockedEggController.h"
#include "game/economy/tunes/TuneHintsPopupController.h"
#include "game/frame/camera/CameraMovement.h"
#include "game/frame/input/InputManager.h"
#include "game/frame/progress/PlayerDataManager.h"
#include "game/frame/progress/TempDataManager.h"
#include "game/frame/rooms/RoomRestrictions.h"
#include "game/ui/popups/PopupsManager.h"
#include "tests/game/creatures/AdultsTest.h"

namespace tests {
namespace {

using enum UnicornTypes;

class MachinesTest : public AdultsTest {
protected:
    /// Adults with ids in this order, in a room that has the matching machine.
    static void EnterWith(std::vector<UnicornTypes> adults, SaveKeys keys = {}) {
        keys.merge(SaveKeys{{"MatchingMachine", "1"}, {"MatchingMachineUnlocked", "1"}, {"AnimalId", "9"}});
        Enter(Scenes::Room, Owned(adults, Stage::Grown, std::move(keys)));
        RunFrames();
    }

    /// The keys, and an egg that hatches for four hours from the tests' clock, with its countdown up.
    static SaveKeys WithAHatchingEgg(SaveKeys keys) {
        keys.merge(SaveKeys{{"AnimalId", "41"},
                            {"TallEmo", "0"},
                            {"TallEmoNumber", "40"},
                            {"EggHatching40", "1"},
                            {"EggStart40", "2026-03-05T14:00:00.0000000"},
                            {"Egg40", "2026-03-05T18:00:00.0000000"}});
        return keys;
    }

    static BaseAnimalBehaviour& Creature(UnicornTypes kind) { return *AnimalController::FindAnimalByType(kind); }

    static void Seat(UnicornTypes kind, std::string_view pod) {
        The<Machine>().PutAnimalInPodIfPossible(Creature(kind), Object::Find(pod)->RequireComponent<MachinePod>());
    }

    /// A room with two adults for the machine and a third, seen from the machine: its start button.
    static Object& MachinesStartButtonWithAThirdCreature() {
        EnterWith({SmallBlue, TallEmo, DedozevAngel});
        const Machine& machine = The<Machine>();
        CameraMovement::SetPosition(machine.Owner().Position().x, true);
        return *machine.Owner().FindDescendant("StartButton");
    }

    /// The room after a portal run, with the portal resting and its countdown up: its price in coins or the video
    /// that skips the wait.
    static Object& ThePriceOfTheRestingPortal(SaveKeys keys = {{"Portal", "1"}}) {
        EnterWith({SmallBlue}, keys);
        TempDataManager::Get().closePortal = true;
        Enter(Scenes::Room);
        RunSeconds(4);
        Object* price = Object::Find("SkipByCoins");
        if (!price) price = Object::Find("SkipByVideo");
        return *Handle(price);
    }

    /// A finger that comes down on the point and lifts three frames later.
    static void Tap(Vec2 point) {
        InputFeed::FingerDown(0, point);
        RunFrames(3);
        InputFeed::FingerUp(0, point);
        RunFrames(2);
    }

    /// How many pixels of the 31 by 31 around a point of the screen the object changes.
    static int PixelsChangedAround(Object& thing, Vec2 middle) {
        const Image with = Renderer::Screenshot();
        const Image without = ScreenWithout({&thing});
        int changed = 0;
        for (int dy = -15; dy <= 15; ++dy)
            for (int dx = -15; dx <= 15; ++dx) {
                const int x = int(middle.x) + dx, y = with.Height() - int(middle.y) + dy;
                changed += Differs(with.At(x, y), without.At(x, y));
            }
        return changed;
    }
};

TEST_F(MachinesTest, TheHintIsTheOpenRecipeThatIsClosestAndThenTheFirst) {
    const MatchingHintData recipes(
        {{SmallMint, SmallPear, TallPinky}, {SmallBlue, SmallRosy, TallWavy}, {SmallBlue, SmallFiery, TallFiery}});
    const struct {
        UnicornTypes kind;
        AnimalLifeTypes stage;
        UnicornTypes hinted;
    } steps[] = {
        {TallEmo, AnimalLifeTypes::Adult, TallPinky},  {SmallBlue, AnimalLifeTypes::Adult, TallWavy},
        {SmallFiery, AnimalLifeTypes::Egg, TallFiery}, {SmallRosy, AnimalLifeTypes::Newborn, TallWavy},
        {TallWavy, AnimalLifeTypes::Egg, TallFiery},   {TallFiery, AnimalLifeTypes::Egg, TallPinky},
        {TallPinky, AnimalLifeTypes::Egg, None},
    };
    for (const auto& step : steps) {
        PlayerDataManager::SetAnimalLifeType(step.kind, step.stage);
        EXPECT_EQ(recipes.BestHint().value_or(AnimalCombination{}).resultType, step.hinted) << EnumName(step.kind);
    }
}

TEST_F(MachinesTest, OnlyAnOptionalHintGoesByItself) {
    EnterWith({SmallBlue});
    RunSeconds(11.5);
    EXPECT_EQ(The<PopupMatchingHint>().State(), PopupState::Inactive);

    AnimalController::SpawnAnimal(TallEmo, true, AnimalController::NEXT_FREE_SLOT, false);
    RunSeconds(11.5);
    EXPECT_EQ(The<PopupMatchingHint>().State(), PopupState::Active);
    EXPECT_EQ(The<PopupMatchingHint>().ShownHint()->resultType, TallPurple);
}

TEST_F(MachinesTest, APairWithoutARecipeLaysNothingAndMayBeTakenOut) {
    EnterWith({SmallBlue, DedozevAngel});
    CameraMovement::SetPosition(The<Machine>().Owner().Position().x, true);
    Seat(SmallBlue, "pod2_snap");
    Seat(SmallBlue, "pod1_snap");
    Seat(DedozevAngel, "pod2_snap");
    EXPECT_EQ(The<Machine>().Result(), MachineResults::Wrong);
    The<Machine>().TryBeginMatching();
    RunSeconds(3);
    EXPECT_EQ(AnimalController::TotalBabyCount(), 0);

    PickUp(Creature(DedozevAngel));
    EXPECT_EQ(Creature(DedozevAngel).State(), AnimalState::Dragging);
    EXPECT_EQ(The<Machine>().Result(), MachineResults::Waiting);
    EXPECT_TRUE(Creature(SmallBlue).IsInPod());
}

TEST_F(MachinesTest, ASavedRunThatLacksACreatureIsAbandoned) {
    EnterWith({SmallBlue, TallEmo},
              {{"MatchingMachineActive", "1"}, {"MatchingAnimal1", "0"}, {"MatchingAnimal2", "7"}});
    EXPECT_EQ(SavedData::GetInt("MatchingMachineActive"), 0);
    Seat(TallEmo, "pod2_snap");
    RunSeconds(3);
    EXPECT_EQ(AnimalController::TotalBabyCount(), 0);

    The<Machine>().TryBeginMatching();
    RunSeconds(6);
    EXPECT_TRUE(PlayerDataManager::AnimalExists(TallPurple));
    for (const BaseAnimalBehaviour* parent : AnimalController::Animals()) {
        EXPECT_NEAR(HeightAboveFloor(*parent), 0, 0.3f);
        EXPECT_TRUE(parent->touchableCollider->IsEnabled());
    }
}

TEST_F(MachinesTest, ATapOnTheLockedBoxOpensTheShopInstead) {
    EnterWith({SmallChonky});
    The<PortalBox>().OnPointerClick({});
    RunSeconds(3);
    EXPECT_TRUE(PopupsManager::GetPopup(Popups::Shop)->Owner().IsActive());
    EXPECT_FALSE(PortalController::IsPortalAvailable());
}

TEST_F(MachinesTest, KeysThatGrowUpTogetherTakeTurnsAndGiveTheInputBack) {
    EnterWith({SmallBlue});
    for (const UnicornTypes key : KindCatalogue::PortalKeys()) {
        AnimalController::CreateAnimalData(key, AnimalLifeTypes::Adult, true);
        PortalController::Instance()->TryUnlockPortal(*AnimalController::SpawnAdult(Floor(0, -2), key, false, true));
    }
    EXPECT_FALSE(InputManager::Instance()->IsInputEnabled());
    RunUntil([] { return The<PortalBox>().AllLocksUnlocked() && !PortalBox::IsPortalBoxUnlockSequenceActive(); }, 15);
    EXPECT_TRUE(InputManager::Instance()->IsInputEnabled());
    for (const BaseAnimalBehaviour* animal : AnimalController::Animals()) {
        EXPECT_TRUE(animal->IsEnabled());
        EXPECT_NEAR(HeightAboveFloor(*animal), 0, 0.3f);
    }
}

TEST_F(MachinesTest, AKeyStaysAtItsLockForTheWholeShowAndIsLetGoStandingAtEase) {
    EnterWith({SmallBlue});
    const UnicornTypes kind = KindCatalogue::PortalKeys().front();
    AnimalController::CreateAnimalData(kind, AnimalLifeTypes::Adult, true);
    BaseAnimalBehaviour& key = *AnimalController::SpawnAdult(Floor(0, -2), kind, false, true);
    PortalController::Instance()->TryUnlockPortal(key);
    const auto body = [&key] { return key.animController->SkeletonComponent()->GetTracks().Current(0); };
    RunUntil([&] { return body().ClipName() == "bodyRun"; }, 1);
    RunUntil([&] { return body().ClipName() != "bodyRun"; }, 10);

    // A second for the key to come up, and the two of the lock's own clip.
    EXPECT_NEAR(RunUntil([&key] { return key.IsEnabled(); }, 5), 3, 2 * FRAME);
    RunFrames();
    EXPECT_TRUE(body().Loops());
    EXPECT_TRUE(body().ClipName().starts_with("bodyIdle")) << body().ClipName();
    RunUntil(key, AnimalState::Walking, 30);
}

TEST_F(MachinesTest, AKeyThatGrowsUpWhileTheOpenedBoxFliesIsLeftFree) {
    EnterWith({SmallBlue, SmallChonky, TallEmo});
    The<PortalBox>().OnPointerClick({});
    AnimalController::CreateAnimalData(SmallChonky, AnimalLifeTypes::Adult, true);
    BaseAnimalBehaviour& late = *AnimalController::SpawnAdult(Floor(0, -2), SmallChonky, false, true);
    PortalController::Instance()->TryUnlockPortal(late);
    RunUntil([] { return PortalController::IsPortalAvailable(); }, 10);
    RunSeconds(8);
    EXPECT_TRUE(InputManager::Instance()->IsInputEnabled());
    EXPECT_TRUE(late.IsEnabled());
}

TEST_F(MachinesTest, AnAutoOpeningBoxWaitsForInputAndForTheCamera) {
    struct OpenBox final : LockedBox {
        bool AllLocksUnlocked() const override { return true; }
    };
    Make("{name: Camera, components: {Camera: {orthographicSize: 6}}, position: [0, 0, -10]}");
    Object& crate = Make(R"(
        template: economy/boxes/box-looks
        active: false
        position: [40, 0]
        components: {DoubleLockedBoxAnimations: {}, Sprite: {picture: effects/effects#dot}})");
    auto& box = crate.AddComponent<OpenBox>();
    Description(box).Read(ParseYaml("{anim: ., animations: [{track: Main}], autoOpen: true}", "box"),
                          {.scope = &crate});
    crate.SetActive(true);
    int openings = 0;
    box.OnBoxOpen.Subscribe([&] { ++openings; }).Detach();

    InputManager::DisableInput();
    crate.SetX(0);
    RunSeconds(8);
    InputManager::EnableInput();
    crate.SetX(40);
    RunSeconds(8);
    EXPECT_EQ(openings, 0);
    crate.SetX(0);
    RunFrames(3);
    box.OnPointerClick({});
    EXPECT_EQ(openings, 1);
}

TEST_F(MachinesTest, ThePortalRestsBrieflyAtFirstAndThenForLong) {
    EnterWith({SmallBlue}, {{"Portal", "1"}});
    for (const int seconds : {60, 60, 600, 600}) {
        TempDataManager::Get().closePortal = true;
        Enter(Scenes::Room);
        const TimeSpan rest = PlayerDataManager::PortalCooldownTime() - PlayerDataManager::PortalCooldownStartTime();
        EXPECT_EQ(rest.TotalSeconds(), seconds);
    }
    EXPECT_EQ(PlayerDataManager::PortalClosedTimes(), 2);

    const Object& portal = *Object::Find("Portal");
    EXPECT_FALSE(PortalController::Instance()->CheckCollision(portal));
    WallClock::Skip(TimeSpan::FromSeconds(600));
    RunFrames();
    EXPECT_TRUE(PortalController::Instance()->CheckCollision(portal));
}

TEST_F(MachinesTest, ARoomLeftDuringTheShowerHasEveryTuneAndTheEggOnReturn) {
    EnterWith({SmallBlue}, {{"Portal", "3"}});
    RunSeconds(1);
    EXPECT_EQ(Object::FindComponents<CollectableTune>().size(), 0u);
    Enter(Scenes::Room);
    RunSeconds(5);
    EXPECT_EQ(Object::FindComponents<CollectableTune>().size(), 8u);
    EXPECT_EQ(Object::FindComponents<LockedEggController>().size(), 1u);
    EXPECT_EQ(SavedData::GetString("AvailableTunes"), "[0,1,2,3,4,5,6,7]");
    EXPECT_TRUE(CameraMovement::Instance()->IsEnabled());
}

TEST_F(MachinesTest, SavedTunesWithoutASpotArePassedOver) {
    EnterWith({SmallBlue}, {{"Portal", "2"}, {"AvailableTunes", "[-1,3,3,99,5]"}});
    EXPECT_EQ(Object::FindComponents<CollectableTune>().size(), 2u);
}

// The hints' cards share the page between them, in the middle of the frame: the map and a game side by side, or a game
// alone, which then shows all of its picture.
TEST_F(MachinesTest, TheTuneHintsCardsFillTheirPageOneOrTwo) {
    EnterWith({SmallBlue});
    for (const bool tunesInRoom : {true, false}) {
        TuneHintsPopupController::Offer(tunesInRoom);
        RunSeconds(1);
        const Object& popup = The<TuneHintsPopupController>().Owner();
        const Rect page = popup.FindChild("Page")->RequireComponent<RectTransform>().ScreenRect();
        Rect cards = Rect::Nothing();
        for (const Object* card : popup.FindChild("Cards")->Children())
            if (card->IsActive()) cards = cards.Union(card->RequireComponent<RectTransform>().ScreenRect());
        const char* const offer = tunesInRoom ? "with the map" : "with a game alone";
        EXPECT_NEAR(cards.Center().x, page.Center().x, 1) << offer;
        EXPECT_GT(cards.Width(), 0.8f * page.Width()) << offer;
        PopupsManager::CloseActivePopup();
        RunSeconds(1);
    }
}

// The portal's note hops on its aerial as the room opens, a wide screen showing the portal under the top buttons: at
// no screen shape does any of it go under them, in the hop or at rest.
TEST_F(MachinesTest, ThePortalsHoppingNoteStaysClearOfTheHud) {
    NeedWindow();
    for (const Vec2& size : {Vec2(1024, 768), Vec2(1280, 1024), Vec2(1280, 800), Vec2(1280, 720), Vec2(1680, 720)}) {
        Screen::SetSize(size.x, size.y);
        EnterWith({SmallBlue}, {{"Portal", "1"}});
        Object* const portal = Object::Find("Portal");
        for (int step = 1; step <= 15; ++step) {
            RunSeconds(0.2);
            EXPECT_THAT(UnderTheHud({&portal, 1}), testing::IsEmpty())
                << fmt::format("{:.1f}", step * 0.2) << " s after the room opens at " << size.x << "x" << size.y;
        }
    }
}

// While the portal rests, its price in coins, or the video that skips the wait, and its countdown hang side by side
// across the top of its shut gate: at every shape neither draws over the face that sleeps on the gate's clasp, nor
// over the screen above, where the portal dozes too. What each part draws is told from the screen drawn with and
// without it, the price and countdown out of sight.
TEST_F(MachinesTest, TheRestingPortalsPriceAndCountdownLeaveItsSleepingFacesInSight) {
    NeedWindow();
    for (const Vec2& size : LAYOUT_SHAPES) {
        Screen::SetSize(size.x, size.y);
        Object* const sign[] = {&ThePriceOfTheRestingPortal(), Handle(Object::Find("PortalCountdown"))};
        Object& portal = *Handle(Object::Find("Portal"));
        CameraMovement::SetPosition(portal.Position().x, true);
        RunFrames(2);
        Skeleton& skeleton = portal.RequireComponent<Rig>().GetSkeleton();
        const Image seen = Renderer::Screenshot();
        const Image plain = ScreenWithout(sign);
        EXPECT_GT(PixelsThatDiffer(seen, plain, seen, plain).first, 0) << size.x << "x" << size.y;
        for (const std::string_view part : {"clasp", "monitor"}) {
            const Image bare = ScreenWithoutSlots(skeleton, {part}, sign);
            const auto [drawn, covered] = PixelsThatDiffer(plain, bare, seen, plain);
            EXPECT_GT(drawn, 0) << part << " at " << size.x << "x" << size.y;
            EXPECT_EQ(covered, 0) << "pixels of the " << part << " under the price or the countdown at " << size.x
                                  << "x" << size.y;
        }
    }
}

// While the portal rests, its price and countdown read as its own: at every shape, at Christmas too, and with or
// without the egg it has paid beside it, they hang across its gate, centred on it, nearer to the portal than to the
// lava lamp, the bed or that egg, and a good way from each of them. None of the tunes that the egg leaves about the
// room, some of them just above, touches them.
TEST_F(MachinesTest, TheRestingPortalsPriceAndCountdownStandApartFromWhatIsBesideIt) {
    NeedWindow();
    // How far apart two rectangles of the screen stand, along whichever axis parts them most; 0 where they meet.
    const auto apart = [](const Rect& a, const Rect& b) {
        return std::max({0.f, a.min.x - b.max.x, b.min.x - a.max.x, a.min.y - b.max.y, b.min.y - a.max.y});
    };
    for (const bool egg : {false, true}) {
        if (egg) Restart();  // the portal's progress is read once in a run
        for (const bool christmas : {false, true}) {
            Settings::Override(christmas ? "event_theme=Christmas" : "event_theme=None");
            for (const Vec2& size : LAYOUT_SHAPES) {
                Screen::SetSize(size.x, size.y);
                Object& price = ThePriceOfTheRestingPortal(
                    {{"Portal", egg ? "3" : "1"}, {"TunesRemaining", "9"}, {"GamesUnlocked", "1"}});
                Object& portal = *Handle(Object::Find("Portal"));
                CameraMovement::SetPosition(portal.Position().x, true);
                RunFrames(2);
                const std::string where = fmt::format("at {}x{}{}{}", size.x, size.y, egg ? " with the egg" : "",
                                                      christmas ? ", Christmas" : "");
                const Rect tags = ShownOnScreen({&price, Handle(Object::Find("PortalCountdown"))->FindChild("Box")});
                const Rect gate = ShownOnScreen({&portal});
                const float fromThePortal = apart(tags, gate);
                EXPECT_LT(std::abs(tags.Center().x - gate.Center().x), gate.Width() / 20)
                    << "the price and the countdown stand aside of the gate's middle " << where;
                std::vector<std::string_view> beside{"LavaLamp", "Bed"};
                if (egg) beside.push_back("LockedEgg");
                for (const std::string_view name : beside) {
                    Object& thing = *Handle(Object::Find(name));
                    const float gap = apart(tags, ShownOnScreen({&thing}));
                    EXPECT_GE(gap, tags.Height() / 4)
                        << "the price and the countdown against the " << name << " " << where;
                    EXPECT_LT(fromThePortal, gap) << "the price and the countdown nearer the " << name << " " << where;
                }
                // Nor do they stand on a tune that the egg has left about the room to be tapped.
                for (CollectableTune* tune : Object::FindComponents<CollectableTune>())
                    EXPECT_FALSE(ShownOnScreen({&tune->Owner()}).Overlaps(tags))
                        << "the tune at x " << tune->Owner().Position().x << " " << where;
            }
        }
    }
}

// While a pair waits in the machine its start button stays whole in sight and takes the tap even with a third creature
// standing right before it, at the back of where creatures walk. Without the pair the third stands before the button
// like anything else.
TEST_F(MachinesTest, ThePairsStartButtonStaysInSightAndTakesTheTapBeforeWhoeverPasses) {
    NeedWindow();
    Object& button = MachinesStartButtonWithAThirdCreature();
    Machine& machine = The<Machine>();
    BaseAnimalBehaviour& passer = Creature(DedozevAngel);
    RunSeconds(1.5);
    const Vec2 middle = OnScreen(button.Position());
    const auto stepBefore = [&] {
        passer.Owner().SetPosition({button.Position().x, RoomRestrictions::GetYFromZ(1.5f), 1.5f});
        RunFrames();
        ASSERT_TRUE(DrawnOnScreen(passer.Owner()).Contains(middle));
    };
    // How many pixels of the button's middle the passer changes.
    const auto hidden = [&] { return PixelsChangedAround(passer.Owner(), middle); };

    stepBefore();
    EXPECT_GT(hidden(), 100) << "alone in the machine";

    Seat(SmallBlue, "pod1_snap");
    Seat(TallEmo, "pod2_snap");
    RunSeconds(0.5);
    stepBefore();
    EXPECT_EQ(hidden(), 0);
    InputFeed::FingerDown(0, middle);
    RunFrames(3);
    InputFeed::FingerUp(0, middle);
    RunFrames(2);
    EXPECT_TRUE(machine.MatchingInProgress());
    EXPECT_NE(passer.State(), AnimalState::Dragging);
}

// What a countdown draws over the room takes the tap there: over a creature that leaps up before the resting portal's
// countdown, high on its gate, or before an egg's, the tap offers the skip of that wait. The portal's shut gate offers
// it too, though not through a creature that walks before the gate, which takes its own tap.
TEST_F(MachinesTest, ACountdownTakesTheTapOverACreatureAndTheShutGateNotOverWhoeverWalksBeforeIt) {
    Object& price = ThePriceOfTheRestingPortal(WithAHatchingEgg({{"Portal", "1"}}));
    // Whether a tap there opens that popup, which is closed again.
    const auto offers = [&](Vec2 point, Popups kind) {
        std::vector<Popups> shown;
        const Subscription showing =
            PopupsManager::OnPopupShow().Subscribe([&](Popups each) { shown.push_back(each); });
        Tap(point);
        if (PopupsManager::HasActivePopup()) PopupsManager::CloseActivePopup();
        RunSeconds(1);
        return shown == std::vector{kind};
    };
    // A creature leaps up before the countdown, nearer than the egg.
    BaseAnimalBehaviour& passer = Creature(SmallBlue);
    const BaseBabyBehaviour& egg = The<BaseBabyBehaviour>();
    for (const auto& [countdown, kind] :
         {std::pair{Handle(price.Parent()), Popups::AdToSkipPortal},
          std::pair{Handle(egg.Owner().Parent()->FindChild("Countdown")), Popups::AdSkipEggHatching}}) {
        CameraMovement::SetPosition(countdown->Position().x, true);
        RunFrames(2);
        const Vec3 under = countdown->Position() - Vec3(0, 1.3f, 0);
        passer.Owner().SetPosition({under.x, under.y, egg.Position().z - 1});
        const Handle<Object> leaper(&passer.Owner());
        RunFrames();
        const Vec2 middle = OnScreen(countdown->Position());
        ASSERT_TRUE(DrawnOnScreen(*leaper).Contains(middle)) << countdown->Name();
        EXPECT_TRUE(offers(middle, kind)) << countdown->Name();
    }

    const Object& gate = *Handle(Object::Find("Portal"));
    CameraMovement::SetPosition(gate.Position().x, true);
    RunFrames(2);
    const Vec3 shut = gate.Position() + Vec3(0, 3, 0);
    EXPECT_TRUE(offers(OnScreen(shut), Popups::AdToSkipPortal));
    passer.Owner().SetPosition({shut.x, RoomRestrictions::GetYFromZ(1.5f), 1.5f});
    RunFrames();
    EXPECT_FALSE(offers(OnScreen(passer.Position() + Vec3(0, 0.5f, 0)), Popups::AdToSkipPortal));
}

// A tune is drawn over the countdowns, and one that lies over an egg's countdown is taken by a tap there.
TEST_F(MachinesTest, ATuneOverAnEggsCountdownTakesTheTap) {
    EnterWith({SmallBlue}, WithAHatchingEgg({{"Portal", "2"}, {"AvailableTunes", "[4]"}}));
    const Object& countdown = *Handle(The<BaseBabyBehaviour>().Owner().Parent()->FindChild("Countdown"));
    // Once it has come out, the tune takes taps; it is laid over the countdown, below its middle.
    RunSeconds(1);
    Object& tune = The<CollectableTune>().Owner();
    tune.SetPosition({Vec2(countdown.Position()) - Vec2(0, 0.4f), tune.Position().z});
    CameraMovement::SetPosition(countdown.Position().x, true);
    RunFrames(2);
    const Vec2 middle = OnScreen(countdown.Position());
    ASSERT_TRUE(DrawnOnScreen(tune).Contains(middle));

    Tap(middle);
    EXPECT_FALSE(PopupsManager::HasActivePopup());
    EXPECT_EQ(SavedData::GetString("AvailableTunes"), "[]");
}

// A tap on the resting portal's price buys the skip. Back from the run that won the portal's egg, the room opens on
// the egg, which showers it with tunes; in that view, and in the first view and the one on the portal, at shapes from
// 4:3 to 21:9, the price and the countdown lie clear of the reach of every HUD button and arrow.
TEST_F(MachinesTest, TheRestingPortalsPriceOpensClearOfTheHud) {
    NeedWindow();
    for (const Vec2& size : {Vec2(1024, 768), Vec2(1280, 800), Vec2(1152, 720), Vec2(1280, 720), Vec2(1680, 720)}) {
        Screen::SetSize(size.x, size.y);
        EnterWith({SmallBlue}, {{"Portal", "3"}, {"TunesRemaining", "9"}, {"GamesUnlocked", "1"}});
        TempDataManager::Get().closePortal = true;
        Enter(Scenes::Room);
        RunSeconds(5);
        const Object* const egg = Object::Find("LockedEgg");
        ASSERT_NE(egg, nullptr) << size.x << "x" << size.y;
        const float shower = Camera::Main()->Owner().Position().x;
        for (const float x : {shower, egg->Position().x, PortalController::Instance()->Owner().Position().x}) {
            CameraMovement::SetPosition(x, true);
            RunFrames(2);
            const std::string where = fmt::format("with the view on x {:.1f} at {}x{}", x, size.x, size.y);
            Object* price = Object::Find("SkipByCoins");
            if (!price) price = Object::Find("SkipByVideo");
            ASSERT_NE(price, nullptr) << where;
            const Rect shown =
                DrawnOnScreen(*price).Union(DrawnOnScreen(*Handle(Object::Find("PortalCountdown"))->FindChild("Box")));
            for (const Object* button : Handle(Object::Find("Buttons"))->Children()) {
                if (!button->IsActive() || button->Name() == "Draggables") continue;
                const Rect reach = button->RequireComponent<RectTransform>().ScreenRect().Grown(Vec2(25));
                EXPECT_FALSE(shown.Overlaps(reach)) << button->Name() << " " << where;
            }
        }
    }
}

// While the machine works, the egg of the pair's result throbs and sways in the heart's round window, and all of it
// stays inside the window's gold ring.
TEST_F(MachinesTest, TheEggInTheHeartStaysInsideItsWindowThroughARun) {
    EnterWith({SmallBlue, TallEmo});
    Machine& machine = The<Machine>();
    Seat(SmallBlue, "pod1_snap");
    Seat(TallEmo, "pod2_snap");
    // A rig out of sight rests.
    CameraMovement::SetPosition(machine.Owner().Position().x, true);
    RunSeconds(0.5);
    machine.TryBeginMatching();
    const Skeleton& skeleton = machine.Owner().RequireComponent<Rig>().GetSkeleton();
    const RigData& data = skeleton.Data();
    const int egg = data.FindSlot("egg");
    const int heart = data.FindBone("heart");
    // The inside of the ring, on the sheet: the heart's window, where it is drawn.
    const Vec2 window = Vec2(0, -397);
    const float inside = 66.5f;
    float deepest = 0;
    for (int frame = 0; frame < 100 && machine.MatchingInProgress(); ++frame) {
        RunFrames();
        const Attachment* const shown = skeleton.ShownAttachment(egg);
        ASSERT_NE(shown, nullptr);
        const Affine& ring = skeleton.BoneTransforms()[heart];
        const Vec2 middle = ring * window;
        const float radius = inside * ring.MaxScale();
        const Affine place = skeleton.BoneTransforms()[data.slots[egg].bone] * shown->placement;
        // The egg as the oval that fills its picture's inked rectangle.
        const Rect ink = shown->LoadPicture().InkBounds();
        for (int step = 0; step < 36; ++step) {
            const float turn = float(step) * 6.2831853f / 36;
            const Vec2 edge = ink.Center() + Vec2(std::cos(turn), std::sin(turn)) * ink.Size() / 2.f;
            deepest = std::max(deepest, glm::distance(place * edge, middle) / radius);
        }
    }
    EXPECT_LE(deepest, 1) << "of the window's radius, the egg's farthest point";
}

// The egg that a run makes comes out of the machine's window and flies to its slot, which an egg laid on the way does
// not take; it shows its countdown and takes taps only once it has landed there.
TEST_F(MachinesTest, TheEggOfARunFliesFromTheWindowToASlotThatStaysItsOwn) {
    EnterWith({SmallBlue, TallEmo});
    Machine& machine = The<Machine>();
    Seat(SmallBlue, "pod1_snap");
    Seat(TallEmo, "pod2_snap");
    const Vec3 slot = AnimalController::GetSpecialSpawnPosition(AnimalController::NEXT_FREE_SLOT);
    machine.TryBeginMatching();
    const auto made = [] {
        for (BaseBabyBehaviour* const baby : AnimalController::BabyAnimals()) {
            if (baby->Kind() == TallPurple) return baby;
        }
        return static_cast<BaseBabyBehaviour*>(nullptr);
    };
    for (int frame = 0; frame < 300 && !made(); ++frame) RunFrames();
    ASSERT_TRUE(made());
    BaseBabyBehaviour& egg = *made();
    const Object& countdown = *egg.Owner().Parent()->FindChild("Countdown");
    const Collider2D& taps = *egg.GetComponent<Collider2D>();

    RunFrames();
    const Vec3 out = egg.Owner().Position();
    EXPECT_NEAR(out.x, machine.Owner().Position().x, 1.5f);
    EXPECT_GT(out.y, Floor(out.x, out.z).y + 1) << "it comes out of the window, up on the machine";
    EXPECT_FALSE(countdown.IsActive());
    EXPECT_FALSE(taps.IsEnabled());

    AnimalController::SpawnAnimal(SmallMint, false, AnimalController::NEXT_FREE_SLOT, false);
    const float laidOnTheWay = AnimalController::BabyAnimals().back()->Position().x;
    EXPECT_GE(std::abs(laidOnTheWay - slot.x), 1) << "the egg on the way shares its slot";

    RunSeconds(3);
    EXPECT_NEAR(glm::distance(egg.Owner().Position(), slot), 0, 0.01f);
    EXPECT_NEAR(egg.Owner().LocalScale().y, AnimalController::SceneScaleMultiplier(), 0.01f);
    EXPECT_TRUE(countdown.IsActive());
    EXPECT_TRUE(taps.IsEnabled());
}

// What the player carries stays on top: a creature held over the waiting pair's start button is drawn over it, and the
// button comes forward again once the creature is let go.
TEST_F(MachinesTest, ACreatureCarriedOverTheWaitingPairsButtonIsDrawnOverIt) {
    NeedWindow();
    Object& button = MachinesStartButtonWithAThirdCreature();
    BaseAnimalBehaviour& carried = Creature(DedozevAngel);
    Seat(SmallBlue, "pod1_snap");
    Seat(TallEmo, "pod2_snap");
    carried.Owner().SetPosition({button.Position().x + 3, RoomRestrictions::GetYFromZ(-3), -3});
    RunSeconds(1.5);
    const Vec2 middle = OnScreen(button.Position());
    const float forward = button.Position().z;

    RunUntil(carried, AnimalState::Walking);
    PickUp(carried);
    for (int frame = 0; frame < 40; ++frame) {
        InputFeed::FingerMove(0, middle);
        RunFrames();
    }
    ASSERT_EQ(carried.State(), AnimalState::Dragging);
    ASSERT_TRUE(DrawnOnScreen(carried.Owner()).Contains(middle));
    EXPECT_GT(PixelsChangedAround(carried.Owner(), middle), 600);

    InputFeed::FingerUp(0, middle);
    RunFrames(2);
    EXPECT_EQ(button.Position().z, forward);
}

// As the egg of a run flies, the view goes along from the machine to its slot, and a finger that only taps the floor
// leaves it going. An egg laid on the way takes the view to itself, and there the view stays.
TEST_F(MachinesTest, TheViewGoesAlongWithTheFlyingEggUntilSomethingElseMovesIt) {
    EnterWith({SmallBlue, TallEmo});
    Machine& machine = The<Machine>();
    CameraMovement& camera = The<CameraMovement>();
    const auto view = [&camera] { return camera.Owner().Position().x; };
    const auto framed = [&camera](float x) { return camera.ClampX(x, camera.CamHalfWidth()); };
    CameraMovement::SetPosition(machine.Owner().Position().x, true);
    Seat(SmallBlue, "pod1_snap");
    Seat(TallEmo, "pod2_snap");
    const Vec3 slot = AnimalController::GetSpecialSpawnPosition(AnimalController::NEXT_FREE_SLOT);
    ASSERT_GT(std::abs(framed(slot.x) - view()), 5) << "the slot is far from the machine";
    machine.TryBeginMatching();
    for (int frame = 0; frame < 300 && !AnimalController::AnimalExists(TallPurple); ++frame) RunFrames();
    ASSERT_TRUE(AnimalController::AnimalExists(TallPurple));

    // Out of the window, and on its way: a tap on the free floor.
    RunSeconds(0.4);
    const float tapped = view();
    constexpr Vec2 FLOOR{640, 70};
    InputFeed::FingerDown(0, FLOOR);
    RunFrames(3);
    InputFeed::FingerUp(0, FLOOR);
    RunSeconds(0.4);
    EXPECT_GT(std::abs(view() - tapped), 1) << "the view goes on along after a tap";

    AnimalController::SpawnAnimal(SmallMint, false, AnimalController::NEXT_FREE_SLOT, false);
    const float laid = AnimalController::BabyAnimals().back()->Position().x;
    ASSERT_GT(std::abs(framed(laid) - framed(slot.x)), 1);
    RunSeconds(3);
    EXPECT_NEAR(view(), framed(laid), 0.01f) << "the view stays on the egg laid on the way";
}

// The hint stands over the machine, which a scroll may bring under either column of the HUD: wherever the machine
// stands, at every shape, none of the hint goes under the HUD, and with the machine nearest the middle of the view it
// is up in full.
TEST_F(MachinesTest, TheMatchingHintStaysClearOfTheHudWhereverTheMachineStands) {
    NeedWindow();
    for (const Vec2& size : {Vec2(1024, 768), Vec2(1280, 1024), Vec2(1280, 720), Vec2(1680, 720)}) {
        Screen::SetSize(size.x, size.y);
        EnterWith({SmallBlue, TallEmo});
        RunSeconds(1);
        const float machine = The<Machine>().Owner().Position().x;
        Object* const hint = &The<PopupMatchingHint>().Owner();
        const float width = Camera::Main()->ViewBounds().Width();
        float nearest = width, scaleThere = 0;
        for (int step = -6; step <= 6; ++step) {
            CameraMovement::SetPosition(machine - width * float(step) / 12, true);
            RunSeconds(0.5);
            const float across = (machine - Camera::Main()->ViewBounds().min.x) / width;
            EXPECT_THAT(UnderTheHud({&hint, 1}), testing::IsEmpty())
                << fmt::format("with the machine {:.0f}% across the view at {}x{}", 100 * across, size.x, size.y);
            if (std::abs(across - 0.5f) < nearest) {
                nearest = std::abs(across - 0.5f);
                scaleThere = hint->LocalScale().x;
            }
        }
        EXPECT_NEAR(scaleThere, 1, 0.01f) << "with the machine mid-view at " << size.x << "x" << size.y;
    }
}

}  // namespace
}  // namespace tests
