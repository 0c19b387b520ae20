#include <functional>

#include "engine/input/InputFeed.h"
#include "engine/input/Pointers.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/rig/Rig.h"
#include "engine/ui/RectTransform.h"
#include "game/creatures/animation/adult/UnicornAnimations.h"
#include "game/creatures/fairy/FairyGirlBehaviour.h"
#include "game/creatures/fairy/FairyGirlHome.h"
#include "game/economy/KindCatalogue.h"
#include "game/economy/seasons/Decorations.h"
#include "game/economy/shop/ShopPopup.h"
#include "game/economy/tunes/TuneHintsPopupController.h"
#include "game/frame/camera/CameraMovement.h"
#include "game/frame/progress/PlayerDataManager.h"
#include "game/frame/rooms/BaseRoomController.h"
#include "game/frame/rooms/RoomRestrictions.h"
#include "game/room/arcade/ArcadeRoomToysController.h"
#include "game/room/arcade/ArcadeUnlockableToy.h"
#include "game/room/arcade/doors/ArcadeRoomEntrance.h"
#include "game/room/arcade/doors/ArcadeRoomExit.h"
#include "game/room/arcade/machines/CottonCandyMachine.h"
#include "game/room/arcade/machines/HammerToy.h"
#include "game/room/arcade/machines/ToyKaraoke.h"
#include "game/room/care/ItemMilkBottle.h"
#include "game/ui/popups/PopupsManager.h"
#include "tests/game/creatures/AdultsTest.h"

namespace tests {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;

class ArcadeTest : public AdultsTest {
protected:
    /// Opens the arcade, as after its first visit and with tunes for a machine, at each of the shapes, with and without
    /// Christmas, and hands each opening to `look` with its shape and season.
    static void OpenAtEveryShapeAndSeason(std::initializer_list<Vec2> shapes,
                                          const std::function<void(Vec2, bool)>& look) {
        for (const bool christmas : {false, true}) {
            Settings::Override(christmas ? "event_theme=Christmas" : "event_theme=None");
            for (const Vec2& size : shapes) {
                Screen::SetSize(size.x, size.y);
                Enter(Scenes::ArcadeRoom, {{"BackstageVisited", "1"}, {"TunesRemaining", "4"}});
                RunSeconds(1);
                look(size, christmas);
            }
        }
    }

    static SaveKeys With(SaveKeys keys, const SaveKeys& more) {
        for (const auto& [key, value] : more) keys[key] = value;
        return keys;
    }

    /// Every machine bought, a grown creature about and a newborn, so that both care trays stand in the bottom corner.
    static SaveKeys OpenWithANewborn() {
        return {{"HammerToy_u", "1"},      {"CottonCandyMachine_u", "1"},
                {"AirHockey_u", "1"},      {"Karaoke_u", "1"},
                {"AnimalId", "2"},         {"TallEmo", "3"},
                {"TallEmoNumber", "0"},    {"TallPurple", "1"},
                {"TallPurpleNumber", "1"}, {"babyType1", "Newborn"},
                {"babyState1", "2"},       {"babyStatus1", "1"}};
    }

    /// Where the camera stands with the room scrolled to its left end and to its right end.
    static std::array<float, 2> ScrollEnds() {
        std::array<float, 2> ends{};
        for (int end = 0; end < 2; ++end) {
            CameraMovement::SetPosition(end == 0 ? -1000.f : 1000.f, true);
            RunFrames(2);
            ends[end] = Camera::Main()->Owner().Position().x;
        }
        return ends;
    }

    static void EnterWithAllMachines() {
        Enter(Scenes::ArcadeRoom,
              With(Adults(2),
                   {{"HammerToy_u", "1"}, {"CottonCandyMachine_u", "1"}, {"AirHockey_u", "1"}, {"Karaoke_u", "1"}}));
    }

    static void Seat(ToyBase& toy, BaseAnimalBehaviour& animal) {
        CameraMovement::SetPosition(toy.Owner().Position().x, true);
        ASSERT_TRUE(toy.EquipToy(&animal));
        RunUntil([&] { return toy.IsEquipped(); }, 3);
    }

    /// Where the picture in a slot of a machine's looks is drawn on the screen.
    static Rect SlotOnScreen(Object& machine, std::string_view name) {
        Rig& rig = machine.FindChild("Looks")->RequireComponent<Rig>();
        const Skeleton& skeleton = rig.GetSkeleton();
        const int slot = skeleton.Data().FindSlot(name);
        const Attachment& shown = *skeleton.ShownAttachment(slot);
        const Affine bone = skeleton.BoneTransforms()[skeleton.Data().slots[slot].bone];
        return Camera::Main()->WorldToScreenTransform() * Affine(rig.Owner().WorldMatrix()) * skeleton.SheetToObject() *
               bone * shown.placement * shown.LoadPicture().InkBounds();
    }

    static void ExpectFreeOnTheFloor(const BaseAnimalBehaviour& animal) {
        RunUntil([&] { return !animal.IsInToy() && animal.IsGrounded() && HeightAboveFloor(animal) < 0.4f; }, 4);
        EXPECT_GT(HeightAboveFloor(animal), -0.4f);
        EXPECT_EQ(animal.Owner().Parent(), AnimalController::Parent().Get());
        EXPECT_NEAR(animal.Owner().WorldScale().x, 1, 1e-3);
        EXPECT_EQ(animal.animController->SkeletonComponent()->maskInteraction, MaskInteraction::None);
    }

    /// The rows of the screen, from the top, that `show` draws in, told from the view as it is with `show(true)` and
    /// with `show(false)`. Needs a window.
    static std::pair<int, int> RowsDrawnBy(const std::function<void(bool)>& show) {
        const Image with = Renderer::Screenshot();
        show(false);
        const Image without = Renderer::Screenshot();
        show(true);
        std::pair rows{with.Height(), -1};
        for (int y = 0; y < with.Height(); ++y)
            for (int x = 0; x < with.Width(); ++x)
                if (Differs(with.At(x, y), without.At(x, y))) rows = {std::min(rows.first, y), y};
        return rows;
    }

    /// Shows or hides a locked machine's lock, its chains and all, and its price.
    static void ShowLockAndPrice(Object& machine, bool shown) {
        Object& looks = *machine.FindChild("Looks");
        Skeleton& skeleton = looks.RequireComponent<Rig>().GetSkeleton();
        for (const std::string_view name : {"chainLeft", "chainRight", "shackle", "padlock"}) {
            const int slot = skeleton.Data().FindSlot(name);
            Color color = skeleton.SlotColor(slot);
            color.a = shown ? 1 : 0;
            skeleton.SetSlotColor(slot, color);
        }
        looks.FindChild("PriceTag")->SetActive(shown);
    }

    /// How many pixels of the screen a slot of a machine's rig changes, drawn as the view is. Needs a window.
    static int PixelsShownOfSlot(Object& machine, std::string_view name) {
        Skeleton& skeleton = machine.FindChild("Looks")->RequireComponent<Rig>().GetSkeleton();
        const int slot = skeleton.Data().FindSlot(name);
        const Color color = skeleton.SlotColor(slot);
        const Image with = Renderer::Screenshot();
        skeleton.SetSlotColor(slot, {color.r, color.g, color.b, 0});
        const Image without = Renderer::Screenshot();
        skeleton.SetSlotColor(slot, color);
        int shown = 0;
        for (int y = 0; y < with.Height(); ++y)
            for (int x = 0; x < with.Width(); ++x) shown += Differs(with.At(x, y), without.At(x, y));
        return shown;
    }

    /// The rectangle of the screen, in pixels from the bottom left, that a locked machine's lock is drawn in, told from
    /// the view with and without its padlock and shackle. Needs a window.
    static Rect LockOnScreen(Object& machine) {
        Skeleton& skeleton = machine.FindChild("Looks")->RequireComponent<Rig>().GetSkeleton();
        const auto show = [&](bool shown) {
            for (const std::string_view name : {"shackle", "padlock"}) {
                const int slot = skeleton.Data().FindSlot(name);
                Color color = skeleton.SlotColor(slot);
                color.a = shown ? 1 : 0;
                skeleton.SetSlotColor(slot, color);
            }
        };
        const Image with = Renderer::Screenshot();
        show(false);
        const Image without = Renderer::Screenshot();
        show(true);
        Rect drawn = Rect::Nothing();
        for (int y = 0; y < with.Height(); ++y)
            for (int x = 0; x < with.Width(); ++x)
                if (Differs(with.At(x, y), without.At(x, y))) drawn.Include({x + 0.5f, with.Height() - y - 0.5f});
        return drawn;
    }

    static void Tap(Vec2 point) {
        InputFeed::FingerDown(0, point);
        RunFrames(3);
        InputFeed::FingerUp(0, point);
        RunFrames();
    }

    /// What the room's HUD shows over the room at the top and in the bottom corner, the snow globe at Christmas too.
    static constexpr std::string_view HUD_ITEMS[] = {"CoinsBar",    "TunesBar",   "FreeGiftButton", "SnowGlobe",
                                                     "GamesButton", "ShopButton", "BackButton",     "CareItems"};

    static AirHockeySeat& Side(const char* name) { return Object::Find(name)->RequireComponent<AirHockeySeat>(); }
    static std::string Score() { return Object::Find("Score")->RequireComponent<Text>().PlainText(); }
};

TEST_F(ArcadeTest, TheDoorIsLockedWhileItsKeyIsNotAdultWhateverTheSaveSays) {
    Enter(Scenes::Room, With(Adults(1), {{"ArcadeEntranceUnlocked", "1"}}));
    auto& door = The<ArcadeRoomEntrance>();
    door.TryUnlockEntrance(Adult());
    EXPECT_FALSE(door.IsUnlocked());
    EXPECT_EQ(SavedData::GetInt("ArcadeEntranceUnlocked"), 1);

    door.OnPointerClick({});
    EXPECT_NE(Object::FindComponent<ShopPopup>(), nullptr);
}

TEST_F(ArcadeTest, TheGrownKeyOpensTheDoorWithTheOthersSentToTheRoomierSideOfIt) {
    // The door stands near the left end of this room, and the others around it.
    constexpr float DOOR_X = -20.f;
    SaveKeys keys = With(Adults(4), {{KindKey(KindCatalogue::ArcadeKey()), "3"}});
    for (int id = 0; id < 4; ++id) keys[KindKey(AllKinds()[id], "x")] = std::to_string(DOOR_X - 2 + id);
    Enter(Scenes::Room, keys);
    RunFrames(2);

    const BaseAnimalBehaviour* key = AnimalController::FindAnimalByType(KindCatalogue::ArcadeKey());
    ASSERT_NE(key, nullptr);
    ASSERT_EQ(The<ArcadeRoomEntrance>().Owner().Position().x, DOOR_X);
    ASSERT_TRUE(ArcadeRoomEntrance::IsArcadeEntranceUnlockSequenceActive());
    for (const BaseAnimalBehaviour* animal : AnimalController::Animals())
        if (animal != key) EXPECT_GT(animal->Position().x, DOOR_X + 1) << EnumName(animal->Kind());
}

TEST_F(ArcadeTest, OneCreatureAtATimeRidesThereAndBack) {
    Enter(Scenes::Room, With(Adults(2), {{"ArcadeEntranceUnlocked", "1"}, {"TallRetro", "3"}}));
    RunSeconds(3);
    const UnicornTypes rider = Adult(0).Kind();
    The<ArcadeRoomEntrance>().BeginTransition(Adult(0));
    The<ArcadeRoomEntrance>().BeginTransition(Adult(1));
    EXPECT_NE(Adult(1).State(), AnimalState::TeleportingToRoom);

    RunUntil([] { return ActiveScene() == Scenes::ArcadeRoom; }, 6);
    RunSeconds(1);
    EXPECT_TRUE(AnimalController::FindAnimalByType(rider)->Owner().IsInside(The<ArcadeRoomExit>().Owner()));
    ExpectFreeOnTheFloor(*AnimalController::FindAnimalByType(rider));

    The<ArcadeRoomExit>().BeginTransition(*AnimalController::FindAnimalByType(rider));
    RunUntil([] { return ActiveScene() == Scenes::Room; }, 6);
    RunSeconds(1);
    const BaseAnimalBehaviour& home = *AnimalController::FindAnimalByType(rider);
    EXPECT_TRUE(home.Owner().IsInside(The<ArcadeRoomEntrance>().Owner()));
    RunUntil(home, AnimalState::Walking, 3);
    EXPECT_LT(home.Position().z, -2);
    ExpectFreeOnTheFloor(home);
    EXPECT_FALSE(RoomEntrance::TryGetSelectedAnimal());
}

TEST_F(ArcadeTest, ADropBuysALockedMachineWithoutSeatingAndTheCheatIsNotSaved) {
    Enter(Scenes::ArcadeRoom, With(Adults(1), {{"TunesRemaining", "7"}}));
    EXPECT_FALSE(Side("RightSide").EquipToy(&Adult()));
    EXPECT_EQ(SavedData::GetInt("TunesRemaining"), 0);
    EXPECT_EQ(SavedData::GetInt("AirHockey_u"), 1);
    EXPECT_EQ(Side("LeftSide").State(), ToyState::Empty);

    The<ArcadeRoomToysController>().ForceUnlockAll();
    EXPECT_EQ(The<HammerToy>().State(), ToyState::Empty);
    RunSeconds(1);
    EXPECT_EQ(Object::Find("TunesBar"), nullptr);

    Enter(Scenes::ArcadeRoom);
    EXPECT_EQ(The<HammerToy>().State(), ToyState::Locked);
    EXPECT_EQ(Side("LeftSide").State(), ToyState::Empty);
    EXPECT_NE(Object::Find("TunesBar"), nullptr);
}

/// Where on the locked air hockey a creature is dropped, from the middle of the tap area of its price or its lock.
struct DropSpot {
    const char* name;
    const char* area;
    Vec2 offset;
};

class ArcadeDropOnTheAirHockey : public ArcadeTest, public testing::WithParamInterface<DropSpot> {};

// The air hockey's price and lock stand over the table, between the hammer and the karaoke behind it, and take a
// dropped creature for the table: it is bought, and neither of those behind. There are tunes enough for any of them.
TEST_P(ArcadeDropOnTheAirHockey, BuysTheTable) {
    Enter(Scenes::ArcadeRoom, With(Adults(1), {{"TunesRemaining", "20"}}));
    const Object& price = *Object::Find("AirHockey")->FindChild("Looks")->FindChild("PriceTag");
    CameraMovement::SetPosition(Adult().Position().x, true);
    RunSeconds(2);
    const Object& area = *Object::Find("AirHockey")->FindDescendant(GetParam().area);
    const Vec3 target(area.RequireComponent<Collider2D>().Bounds().Center() + GetParam().offset, area.Position().z);
    PickUp(Adult());
    ASSERT_EQ(Adult().State(), AnimalState::Dragging);

    CameraMovement::SetPosition(target.x, true);
    Vec2 finger = OnScreen(target);
    for (int step = 0; step < 3; ++step) {
        InputFeed::FingerMove(0, finger);
        RunFrames(10);
        finger += OnScreen(target) - OnScreen(Adult().Position());
    }
    // The creature hangs over the price's own tap area or the one it gives the lock.
    const Object& lock = *Object::Find("AirHockey")->FindDescendant("LockTapArea");
    const Vec2 at(Adult().Position());
    ASSERT_TRUE(price.RequireComponent<Collider2D>().Bounds().Contains(at) ||
                lock.RequireComponent<Collider2D>().Bounds().Contains(at));
    InputFeed::FingerUp(0, finger);
    RunFrames(2);

    EXPECT_EQ(SavedData::GetInt("AirHockey_u"), 1);
    EXPECT_EQ(SavedData::GetInt("TunesRemaining"), 13);
    EXPECT_EQ(SavedData::GetInt("HammerToy_u") + SavedData::GetInt("Karaoke_u"), 0);
}

INSTANTIATE_TEST_SUITE_P(Spots, ArcadeDropOnTheAirHockey,
                         testing::Values(DropSpot{"Price", "PriceTag", {0.5f, 0}},
                                         DropSpot{"Lock", "LockTapArea", {0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ArcadeTest, EachMachinePlaysItsWholeShowAndSurvivesLosingItsOccupant) {
    EnterWithAllMachines();
    const std::pair<ToyBase*, double> shows[] = {
        {&The<HammerToy>(), 3.2}, {&The<CottonCandyMachine>(), 5}, {&The<ToyKaraoke>(), 16}};
    for (const auto& [toy, length] : shows) {
        SCOPED_TRACE(toy->Owner().Name());
        Seat(*toy, Adult(0));
        EXPECT_NEAR(RunUntil([&] { return !toy->IsEquipped(); }), length, 0.1);
        ExpectFreeOnTheFloor(Adult(0));

        Seat(*toy, Adult(1));
        RunSeconds(1);
        toy->TakeOut();
        ExpectFreeOnTheFloor(Adult(1));
        RunSeconds(3);
        EXPECT_EQ(toy->State(), ToyState::Empty);
    }
}

TEST_F(ArcadeTest, TheFairyPlaysOnlyTheHammer) {
    EnterWithAllMachines();
    auto& fairy = The<FairyGirlBehaviour>();
    EXPECT_FALSE(The<CottonCandyMachine>().EquipToy(&fairy));
    EXPECT_FALSE(The<ToyKaraoke>().EquipToy(&fairy));
    EXPECT_FALSE(Side("LeftSide").EquipToy(&fairy));
    ASSERT_TRUE(The<HammerToy>().EquipToy(&fairy));
    RunUntil([] { return The<HammerToy>().State() == ToyState::Empty; }, 8);
    EXPECT_FALSE(fairy.IsInToy());
}

TEST_F(ArcadeTest, HockeyIsPlayedToTwoPoints) {
    EnterWithAllMachines();
    Seat(Side("LeftSide"), Adult(0));
    EXPECT_EQ(Score(), "");
    Seat(Side("RightSide"), Adult(1));
    EXPECT_THAT(Score(), HasSubstr("0 : 0"));

    // Both strikers reach across their halves to meet the puck, and not only nudge it: the loser of a point reaches
    // less far than its winner, and a match may be lost without a point.
    Rig& table = Object::Find("AirHockey")->FindChild("Looks")->RequireComponent<Rig>();
    const int strikers[] = {table.Data().FindBone("strikerLeft"), table.Data().FindBone("strikerRight")};
    Rect reach[2] = {Rect::Nothing(), Rect::Nothing()};
    RunUntil([&] {
        for (int side = 0; side < 2; ++side) reach[side].Include(table.BoneWorldPosition(strikers[side]));
        return !Side("LeftSide").HasAnimal();
    });
    for (const Rect& striker : reach) EXPECT_GT(striker.Width(), 0.75f);
    EXPECT_THAT(Score(), AnyOf(HasSubstr("2 : 0"), HasSubstr("2 : 1"), HasSubstr("1 : 2"), HasSubstr("0 : 2")));
    ExpectFreeOnTheFloor(Adult(0));
    ExpectFreeOnTheFloor(Adult(1));
    EXPECT_EQ(Score(), "");
}

TEST_F(ArcadeTest, APlayerWhoLeavesEndsTheMatchAndTheOtherGivesUp) {
    EnterWithAllMachines();
    Seat(Side("LeftSide"), Adult(0));
    Seat(Side("RightSide"), Adult(1));
    RunSeconds(1);
    Side("LeftSide").TakeOut();
    EXPECT_EQ(Score(), "");
    EXPECT_NEAR(RunUntil([] { return !Side("RightSide").HasAnimal(); }), Side("RightSide").timeInToy, 0.1);
    EXPECT_EQ(Score(), "");
}

// The cotton candy cart is the first machine in view, beside the exit and below the buttons on the right.
TEST_F(ArcadeTest, TheCottonCandyCartOpensClearOfTheButtonsAtEveryWidth) {
    for (const Vec2& size : SCREEN_SHAPES) {
        Screen::SetSize(size.x, size.y);
        EnterWithAllMachines();
        RunSeconds(1);
        const Rect cart = DrawnOnScreen(The<CottonCandyMachine>().Owner());
        EXPECT_FALSE(cart.IsEmpty()) << size.x << "x" << size.y;
        for (const std::string_view name : {"ShopButton", "GamesButton", "BackButton", "FreeGiftButton"})
            if (const Object* button = Object::Find(name))
                EXPECT_FALSE(cart.Overlaps(button->RequireComponent<RectTransform>().ScreenRect()))
                    << name << " at " << size.x << "x" << size.y;
    }
}

// As the arcade opens, at every shape and at Christmas too, no part of the exit door lies under the HUD: the gift
// button and its mark leave the door's crest and the bulbs of its arch alone. What each draws is told from the view
// drawn with and without the HUD and the door.
TEST_F(ArcadeTest, TheExitDoorOpensClearOfTheHudAtEveryShape) {
    NeedWindow();
    const auto shapes = {Vec2(1024, 768), Vec2(1280, 800), Vec2(1280, 720), Vec2(1680, 720)};
    OpenAtEveryShapeAndSeason(shapes, [](Vec2 size, bool christmas) {
        Object* door = Object::Find("ExitDoor");
        EXPECT_THAT(UnderTheHud(std::span(&door, 1)), testing::IsEmpty())
            << "at " << size.x << "x" << size.y << (christmas ? ", Christmas" : "");
    });
}

// Whoever sings on the karaoke stage, small, tall or flying, sings into the microphone: through the song its mouth
// keeps level with the grille, on average within 0.4, the tall singer's a little above it and the small one's below.
TEST_F(ArcadeTest, EverySingerSingsIntoTheMicrophone) {
    SaveKeys keys{{"AnimalId", "3"}, {"BackstageVisited", "1"}, {"Karaoke_u", "1"}};
    const UnicornTypes kinds[] = {UnicornTypes::SmallBlue, UnicornTypes::TallRainbow, UnicornTypes::DedozevAngel};
    for (int id = 0; id < 3; ++id) {
        keys[KindKey(kinds[id])] = "3";
        keys[KindKey(kinds[id], "Number")] = std::to_string(id);
        keys[KindKey(kinds[id], "x")] = std::to_string(4 + 2 * id);
    }
    Enter(Scenes::ArcadeRoom, keys);
    auto& stage = The<ToyKaraoke>();
    Rig& puppet = stage.Owner().FindChild("Looks")->RequireComponent<Rig>();
    const int head = puppet.Data().FindBone("micHead");
    for (int id = 0; id < 3; ++id) {
        BaseAnimalBehaviour& singer = Adult(id);
        SCOPED_TRACE(singer.Owner().Name());
        Seat(stage, singer);
        Rig& body = singer.animController->Owner().RequireComponent<Rig>();
        const int mouth = body.Data().FindBone("mouth");
        float sum = 0;
        constexpr int SAMPLES = 60;
        for (int sample = 0; sample < SAMPLES; ++sample) {
            RunSeconds(0.1);
            // The grille is the ball at the top of the head, 42 above its pivot.
            const Vec2 grille = puppet.BoneToWorld(head) * (puppet.Data().bones[head].pivot + Vec2(0, -42));
            sum += body.BoneWorldPosition(mouth).y - grille.y;
        }
        EXPECT_LT(std::abs(sum / SAMPLES), 0.4f);
        stage.TakeOut();
        ExpectFreeOnTheFloor(singer);
    }
}

// As the arcade opens and at its two ends, no part of a machine, nor of the fairy's nook with her at home in it, lies
// under the HUD's art, whether the machines are locked, with their prices and the tunes counter in sight, or open with
// a newborn and a grown creature about, so that both care trays stand in the bottom corner; and the first view lies
// inside the walls. Wherever the room is scrolled to, the top buttons, the counters and the arrows
// pass over the machines somewhere, but the care items in the bottom corner need not: no machine's lock or price ever
// goes under them. What the HUD and the machines draw is told from the view drawn with and without them.
TEST_F(ArcadeTest, EveryMachineStandsClearOfTheHudAtEveryShape) {
    NeedWindow();
    const SaveKeys locked{{"BackstageVisited", "1"}, {"TunesRemaining", "4"}};
    const SaveKeys open = With(locked, OpenWithANewborn());
    for (const SaveKeys* keys : {&locked, &open}) {
        for (const Vec2& size :
             {Vec2(1024, 768), Vec2(1280, 1024), Vec2(1280, 800), Vec2(1280, 720), Vec2(1680, 720)}) {
            Screen::SetSize(size.x, size.y);
            Enter(Scenes::ArcadeRoom, *keys);
            RunSeconds(1);
            if (keys == &open)
                Object::Find("Hud")->FindDescendant("MilkBottle")->RequireComponent<ItemMilkBottle>().Show();
            auto& fairy = The<FairyGirlBehaviour>();
            fairy.TryEquipHome(Object::Find("FairyNook")->RequireComponent<FairyGirlHome>(), true);
            fairy.ChangeState(FairyGirlState::IdleAtHome);
            std::vector<Object*> machines;
            for (const char* name : {"CottonCandy", "Hammer", "AirHockey", "Karaoke", "FairyCorner"})
                machines.push_back(Object::Find(name));
            const std::string state = fmt::format("{} at {}x{}", keys == &open ? "open" : "locked", size.x, size.y);
            EXPECT_GE(Camera::Main()->ViewBounds().min.x, -BaseRoomController::RoomWidthLeft() - 1e-3f)
                << "the first view, " << state;
            std::set<float> seen;
            for (const float end : {0.f, -1000.f, 1000.f}) {
                if (end != 0) CameraMovement::SetPosition(end, true);
                RunFrames(2);
                if (!seen.insert(Camera::Main()->Owner().Position().x).second) continue;
                if (keys == &open)
                    for (const char* tray : {"BottleTray", "FoodTray"})
                        EXPECT_TRUE(Object::Find(tray) && Object::Find(tray)->IsActive()) << tray << ", " << state;
                const std::string_view where = end == 0  ? "as the room opens"
                                               : end < 0 ? "at the left end"
                                                         : "at the right end";
                EXPECT_THAT(UnderTheHud(machines), testing::IsEmpty()) << where << ", " << state;
            }
            if (keys != &locked) continue;

            // The care items stay put as the room scrolls under them, and each lock and price crosses the screen: none
            // hangs as low as the top of the care items. The air hockey's price leaves the star on its topper in sight.
            Object& careItems = *Object::Find("CareItems");
            const int careTop = RowsDrawnBy([&](bool shown) { careItems.SetActive(shown); }).first;
            for (Object* machine : std::span(machines).first(4)) {
                CameraMovement::SetPosition(machine->Position().x, true);
                RunFrames(2);
                EXPECT_LT(RowsDrawnBy([&](bool shown) { ShowLockAndPrice(*machine, shown); }).second, careTop)
                    << machine->Name() << "'s lock or price, " << state;
                if (machine->Name() != "AirHockey") continue;
                const int star = PixelsShownOfSlot(*machine, "topper");
                ShowLockAndPrice(*machine, false);
                const int wholeStar = PixelsShownOfSlot(*machine, "topper");
                ShowLockAndPrice(*machine, true);
                EXPECT_GT(star, wholeStar * 9 / 10) << "the air hockey's star, " << state;
            }
        }
    }
}

// However the room is scrolled, at every shape, no machine draws any of itself under the care items in the bottom
// corner, with both trays out for a newborn and a grown creature: the air hockey at the front stands above them too.
TEST_F(ArcadeTest, WhereverTheRoomIsScrolledNoMachineLiesUnderTheCareItems) {
    NeedWindow();
    for (const Vec2& size : {Vec2(1024, 768), Vec2(1280, 800), Vec2(1280, 720), Vec2(1680, 720)}) {
        Screen::SetSize(size.x, size.y);
        Enter(Scenes::ArcadeRoom, With({{"BackstageVisited", "1"}}, OpenWithANewborn()));
        RunSeconds(1);
        Object::Find("Hud")->FindDescendant("MilkBottle")->RequireComponent<ItemMilkBottle>().Show();
        std::vector<Object*> machines;
        for (const char* name : {"CottonCandy", "Hammer", "AirHockey", "Karaoke"})
            machines.push_back(Object::Find(name));
        const std::array<float, 2> ends = ScrollEnds();
        for (float x = ends[0]; x <= ends[1] + 0.5f; x += 1) {
            CameraMovement::SetPosition(std::min(x, ends[1]), true);
            RunFrames(2);
            EXPECT_THAT(UnderTheHud(machines, "CareItems"), testing::IsEmpty())
                << "the view at x " << x << ", " << size.x << "x" << size.y;
        }
    }
}

// On a screen that sees more above the room than 16:10 does, the arrows at the sides stand above the face of a creature
// wherever it stands on the floor beneath them, from the front to the back wall.
TEST_F(ArcadeTest, OnANarrowScreenTheArrowsStandAboveEveryFace) {
    NeedWindow();
    for (const Vec2& size : {Vec2(1024, 768), Vec2(1280, 1024)}) {
        Screen::SetSize(size.x, size.y);
        Enter(Scenes::ArcadeRoom, With({{"BackstageVisited", "1"}}, Adults(1)));
        RunSeconds(1);
        BaseAnimalBehaviour& animal = Adult();
        animal.TakeManualControl();
        CameraMovement::SetPosition(0, true);
        RunFrames(2);
        for (const char* name : {"LeftArrow", "RightArrow"}) {
            const Rect arrow = Object::Find(name)->RequireComponent<RectTransform>().ScreenRect();
            const float x = Camera::Main()->ScreenToWorld(arrow.Center()).x;
            for (float z = RoomRestrictions::MIN_Z(); z <= RoomRestrictions::MAX_Z + 0.01f; z += 0.5f) {
                animal.SetPosition(Floor(x, z));
                RunFrames(2);
                EXPECT_FALSE(FaceOnScreen(animal.animController->Owner().RequireComponent<Rig>()).Overlaps(arrow))
                    << "a face at z " << z << " under " << name << " at " << size.x << "x" << size.y;
            }
        }
    }
}

// At the arcade's right end, at every shape and at Christmas too, the faces that the machines wear, the hammer's bell
// and the air hockey's star, and the karaoke's mirror ball lie under no HUD button, nor the snow globe; no lantern
// hangs before or behind a machine; and the machines at the back stand apart, with the air hockey's price before
// neither of them where it would hide the hammer's pad.
TEST_F(ArcadeTest, AtTheRightEndTheMachinesStandApartWithTheirFacesInSight) {
    NeedWindow();
    const auto shapes = {Vec2(1024, 768), Vec2(1152, 720), Vec2(1280, 720),
                         Vec2(1366, 768), Vec2(1680, 720), Vec2(2400, 1080)};
    OpenAtEveryShapeAndSeason(shapes, [](Vec2 size, bool christmas) {
        CameraMovement::SetPosition(1000, true);
        RunFrames(2);
        const std::string where = fmt::format("at {}x{}{}", size.x, size.y, christmas ? ", Christmas" : "");
        Object& hammer = *Object::Find("Hammer");
        Object& hockey = *Object::Find("AirHockey");
        Object& karaoke = *Object::Find("Karaoke");
        const std::pair<std::string_view, Rect> faces[] = {{"the bell", SlotOnScreen(hammer, "bell")},
                                                           {"the air hockey's star", SlotOnScreen(hockey, "topper")},
                                                           {"the mirror ball", SlotOnScreen(karaoke, "ball")}};
        for (const std::string_view name : HUD_ITEMS) {
            const Object* button = Object::Find(name);
            if (!button) continue;
            for (const auto& [face, drawn] : faces)
                EXPECT_FALSE(drawn.Overlaps(button->RequireComponent<RectTransform>().ScreenRect()))
                    << face << " lies under " << name << " " << where;
        }
        if (christmas)
            for (Lantern* lantern : Handle(Object::Find("Evening"))->GetComponentsInChildren<Lantern>())
                for (Object* machine : {&hammer, &karaoke, &hockey})
                    EXPECT_EQ(PixelsDrawnByBoth(lantern->Owner(), *machine), 0)
                        << "a lantern at x " << lantern->Owner().Position().x << " and " << machine->Name() << " "
                        << where;
        // Their shadows may just meet on the floor.
        EXPECT_LT(PixelsDrawnByBoth(hammer, karaoke), 10) << where;
        const int pad = PixelsShownOfSlot(hammer, "pad");
        hockey.SetActive(false);
        EXPECT_EQ(pad, PixelsShownOfSlot(hammer, "pad")) << "the hammer's pad " << where;
        hockey.SetActive(true);
    });
}

// At Christmas the snow globe at the top of the arcade's right end leaves the karaoke's mirror ball in sight at every
// shape, those between 4:3 and 16:10 too, where the room is seen from further away than at 16:9, and those just
// wider than 17:10, where the ball comes up into the row.
TEST_F(ArcadeTest, AtTheRightEndTheSnowGlobeLeavesTheMirrorBallInSight) {
    NeedWindow();
    Settings::Override("event_theme=Christmas");
    for (const Vec2& size :
         {Vec2(1024, 768), Vec2(1080, 720), Vec2(1152, 720), Vec2(1024, 600), Vec2(1280, 720), Vec2(1680, 720)}) {
        Screen::SetSize(size.x, size.y);
        Enter(Scenes::ArcadeRoom, {{"BackstageVisited", "1"}, {"TunesRemaining", "4"}});
        RunSeconds(1);
        CameraMovement::SetPosition(1000, true);
        RunFrames(2);
        EXPECT_FALSE(SlotOnScreen(*Object::Find("Karaoke"), "ball")
                         .Overlaps(Handle(Object::Find("SnowGlobe"))->RequireComponent<RectTransform>().ScreenRect()))
            << "at " << size.x << "x" << size.y;
    }
}

// However the room is scrolled, at every shape and at Christmas too, the hammer's bell passes under no part of the HUD:
// it hangs below the buttons at the top, so that it is in sight in every view on the way to the arcade's right end.
TEST_F(ArcadeTest, WhereverTheRoomIsScrolledTheHammersBellIsInSight) {
    const auto shapes = {Vec2(1024, 768), Vec2(1080, 720), Vec2(1280, 800),
                         Vec2(1280, 720), Vec2(1680, 720), Vec2(2400, 1080)};
    OpenAtEveryShapeAndSeason(shapes, [](Vec2 size, bool christmas) {
        const std::array<float, 2> ends = ScrollEnds();
        Object& hammer = *Object::Find("Hammer");
        for (float x = ends[0]; x <= ends[1] + 0.25f; x += 0.5f) {
            CameraMovement::SetPosition(std::min(x, ends[1]), true);
            RunFrames();
            const Rect bell = SlotOnScreen(hammer, "bell");
            for (const std::string_view name : HUD_ITEMS)
                if (const Object* item = Object::Find(name); item && item->IsActive())
                    EXPECT_FALSE(bell.Overlaps(item->RequireComponent<RectTransform>().ScreenRect()))
                        << "the bell lies under " << name << " with the view at x " << x << ", " << size.x << "x"
                        << size.y << (christmas ? ", Christmas" : "");
        }
    });
}

// While the machines are locked, each one's price is drawn over no other machine at every shape, with the view on any
// of them, so that it reads as its own machine's: the air hockey's hangs on its board, clear of the stages behind.
TEST_F(ArcadeTest, EachPriceStandsClearOfTheOtherMachines) {
    NeedWindow();
    const char* const names[] = {"CottonCandy", "Hammer", "AirHockey", "Karaoke"};
    for (const Vec2& size : {Vec2(1024, 768), Vec2(1080, 720), Vec2(1280, 800), Vec2(1280, 720), Vec2(1680, 720)}) {
        Screen::SetSize(size.x, size.y);
        Enter(Scenes::ArcadeRoom, {{"BackstageVisited", "1"}, {"TunesRemaining", "4"}});
        RunSeconds(1);
        for (const char* view : names) {
            CameraMovement::SetPosition(Object::Find(view)->Position().x, true);
            RunFrames(2);
            for (const char* name : names) {
                Object& price = *Object::Find(name)->FindDescendant("PriceTag");
                for (const char* other : names)
                    if (std::string_view(other) != name)
                        EXPECT_EQ(PixelsDrawnByBoth(price, *Object::Find(other)), 0)
                            << name << "'s price over " << other << ", the view on " << view << " at " << size.x << "x"
                            << size.y;
            }
        }
    }
}

// While the machines are locked, each one's price hangs right above its own lock at every shape, within the lock's
// width and with nothing between them, as a tag tied to it, so that it reads as that machine's and not as the floor's
// beside it nor as the next machine's: the air hockey's, before the stages, hangs on its board below its star, out of
// the row of the prices at the back. The hammer's leaves a gap below its bell.
TEST_F(ArcadeTest, EachPriceHangsAboveItsOwnLock) {
    NeedWindow();
    for (const Vec2& size : {Vec2(1024, 768), Vec2(1280, 800), Vec2(1280, 720), Vec2(1680, 720)}) {
        Screen::SetSize(size.x, size.y);
        Enter(Scenes::ArcadeRoom, {{"BackstageVisited", "1"}, {"TunesRemaining", "4"}});
        RunSeconds(1);
        for (const char* name : {"CottonCandy", "Hammer", "AirHockey", "Karaoke"}) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", name, size.x, size.y));
            Object& machine = *Object::Find(name);
            CameraMovement::SetPosition(machine.Position().x, true);
            RunFrames(2);
            const Rect lock = LockOnScreen(machine);
            const Rect tag = DrawnOnScreen(*machine.FindDescendant("PriceTag"));
            const Vec2 price = tag.Center();
            EXPECT_GT(price.y, lock.max.y);
            EXPECT_GE(price.x, lock.min.x);
            EXPECT_LE(price.x, lock.max.x);
            EXPECT_LT(tag.min.y - lock.max.y, tag.Height() / 2);
            if (machine.Name() == "Hammer")
                EXPECT_GT(SlotOnScreen(machine, "bell").min.y - tag.max.y, tag.Height() / 4);
        }
    }
}

// While a machine is locked, a tap on the middle of its price or of its lock, at every shape, is a tap on that machine
// and on none behind it or before it: the air hockey's price, board and lock stand before the stages at the back, and
// the machine shows where to win its tunes. Bought, it opens, and from that moment neither its price nor its lock is
// there to take a tap.
TEST_F(ArcadeTest, APriceAndALockTakeATapForTheirMachineUntilItIsBought) {
    NeedWindow();
    for (const Vec2& size : SCREEN_SHAPES) {
        Screen::SetSize(size.x, size.y);
        Enter(Scenes::ArcadeRoom, {{"BackstageVisited", "1"},
                                   {"TunesRemaining", "0"},
                                   {"HammerToy_u", "0"},
                                   {"CottonCandyMachine_u", "0"},
                                   {"AirHockey_u", "0"},
                                   {"Karaoke_u", "0"}});
        RunSeconds(1);
        // The fairy at home in her nook, where her trips cannot take her before a price at the moment of a tap.
        auto& fairy = The<FairyGirlBehaviour>();
        fairy.TryEquipHome(Object::Find("FairyNook")->RequireComponent<FairyGirlHome>(), true);
        fairy.ChangeState(FairyGirlState::IdleAtHome);
        std::vector<std::string> tapped;
        std::vector<Subscription> listening;
        for (ArcadeUnlockableToy* machine : Object::FindComponents<ArcadeUnlockableToy>()) {
            listening.push_back(machine->OnLockedToyClick.Subscribe(
                [&tapped](ArcadeUnlockableToy& locked) { tapped.push_back(locked.Owner().Name()); }));
        }
        // The air hockey last, when the stages behind it are open and would not answer for it.
        for (const char* name : {"CottonCandy", "Hammer", "Karaoke", "AirHockey"}) {
            Object& machine = *Object::Find(name);
            auto& unlockable = machine.RequireComponent<ArcadeUnlockableToy>();
            const Object* const areas[] = {machine.FindDescendant("PriceTag"), machine.FindDescendant("LockTapArea")};
            ASSERT_TRUE(areas[0] && areas[1]) << name;
            CameraMovement::SetPosition(machine.Position().x, true);
            RunFrames(2);
            std::vector<std::pair<const char*, Vec2>> parts = {{"price", DrawnOnScreen(*areas[0]).Center()},
                                                               {"lock", LockOnScreen(machine).Center()}};
            // Between them hangs the air hockey's score board, before the stages too.
            if (machine.Name() == "AirHockey") parts.emplace_back("board", (parts[0].second + parts[1].second) / 2.f);
            for (const auto& [part, point] : parts) {
                SCOPED_TRACE(fmt::format("{}'s {} at {}x{}", name, part, size.x, size.y));
                tapped.clear();
                Tap(point);
                EXPECT_THAT(tapped, ElementsAre(name));
                EXPECT_TRUE(PopupsManager::HasActivePopup() && TuneHintsPopupController::Find()->Owner().IsActive());
                PopupsManager::CloseActivePopup();
                RunSeconds(1);
            }

            PlayerDataManager::SetTunes(unlockable.Price());
            Tap(parts[0].second);
            ASSERT_FALSE(unlockable.IsLocked()) << name << " at " << size.x << "x" << size.y;
            for (const auto& [part, point] : parts) {
                SCOPED_TRACE(fmt::format("{}'s open {} at {}x{}", name, part, size.x, size.y));
                tapped.clear();
                Tap(point);
                EXPECT_THAT(tapped, testing::IsEmpty());
                EXPECT_FALSE(PopupsManager::HasActivePopup());
                const Object* const hit = Pointers::Raycast(point).object.Get();
                for (const Object* gone : areas) EXPECT_FALSE(hit && hit->IsInside(*gone)) << hit->Path();
            }
        }
    }
}

// A creature that stands before a locked machine's price, or before its lock though behind the price, is drawn over
// them, and a tap where it is drawn over them is a tap on the creature and on no machine.
TEST_F(ArcadeTest, ACreatureBeforeAPriceOrALockTakesItsOwnTap) {
    NeedWindow();
    Enter(Scenes::ArcadeRoom, With(Adults(1), {{"TunesRemaining", "0"}}));
    RunSeconds(1);
    BaseAnimalBehaviour& animal = Adult();
    animal.TakeManualControl();
    for (const char* name : {"Hammer", "AirHockey"}) {
        Object& machine = *Object::Find(name);
        auto& unlockable = machine.RequireComponent<ArcadeUnlockableToy>();
        int tapped = 0;
        const Subscription listening = unlockable.OnLockedToyClick.Subscribe([&](auto&) { ++tapped; });
        CameraMovement::SetPosition(machine.Position().x, true);
        RunFrames(2);
        const Object& tag = *machine.FindDescendant("PriceTag");
        const float tagDepth = tag.Position().z, lockDepth = machine.FindChild("Looks")->Position().z;
        const std::tuple<const char*, Vec2, float> parts[] = {
            {"price", DrawnOnScreen(tag).Center(), tagDepth - 0.3f},
            {"lock", LockOnScreen(machine).Center(), (tagDepth + lockDepth) / 2}};
        for (const auto& [part, point, depth] : parts) {
            SCOPED_TRACE(fmt::format("before {}'s {}", name, part));
            const Vec3 world = Camera::Main()->ScreenToWorld(point);
            animal.SetPosition({world.x, world.y, depth});
            RunFrames();
            const Vec2 middle = DrawnInTheWorld(animal.Owner()).Center();
            animal.SetPosition({2 * world.x - middle.x, 2 * world.y - middle.y, depth});
            RunFrames();
            Tap(point);
            EXPECT_EQ(tapped, 0);
            EXPECT_FALSE(PopupsManager::HasActivePopup());
            const Object* const hit = Pointers::Raycast(point).object.Get();
            EXPECT_TRUE(hit && hit->IsInside(animal.Owner())) << (hit ? hit->Path() : "nothing");
        }
    }
}

// A finger that lands on a locked machine's price or lock and moves scrolls the room, as it does from the machine, and
// buys nothing.
TEST_F(ArcadeTest, AFingerScrollsTheRoomFromAPriceOrALock) {
    NeedWindow();
    Enter(Scenes::ArcadeRoom, {{"BackstageVisited", "1"}, {"TunesRemaining", "10"}});
    RunSeconds(1);
    for (const char* name : {"Hammer", "AirHockey"}) {
        Object& machine = *Object::Find(name);
        for (const bool lock : {false, true}) {
            SCOPED_TRACE(fmt::format("from {}'s {}", name, lock ? "lock" : "price"));
            CameraMovement::SetPosition(machine.Position().x, true);
            RunFrames(2);
            const Vec2 from =
                lock ? LockOnScreen(machine).Center() : DrawnOnScreen(*machine.FindDescendant("PriceTag")).Center();
            const float before = Camera::Main()->Owner().Position().x;
            InputFeed::FingerDown(0, from);
            RunFrames(2);
            for (int step = 1; step <= 10; ++step) {
                InputFeed::FingerMove(0, from + Vec2(30.f * step, 0));
                RunFrames();
            }
            InputFeed::FingerUp(0, from + Vec2(300, 0));
            RunSeconds(1);
            EXPECT_LT(Camera::Main()->Owner().Position().x, before - 2);
            EXPECT_EQ(PlayerDataManager::GetTunesCount(), 10);
        }
    }
}

// However high her trips take her, the fairy keeps below the bars at the top of the screen.
TEST_F(ArcadeTest, TheFairyFliesBelowTheBarsAtTheTop) {
    Screen::SetSize(2880, 720);
    // The machines are locked, so that the tunes counter shows.
    Enter(Scenes::ArcadeRoom, {{"BackstageVisited", "1"}, {"TunesRemaining", "4"}});
    CameraMovement::SetPosition(0, true);
    RunFrames(2);
    const auto& fairy = The<FairyGirlBehaviour>();
    const float hudBottom =
        Camera::Main()->ScreenToWorld(Object::Find("TunesBar")->RequireComponent<RectTransform>().ScreenRect().min).y;
    for (int frame = 0; frame < 120 * 60; ++frame) {
        RunFrames();
        if (!fairy.IsIn({FairyGirlState::IdleInAir, FairyGirlState::IdleOnGround})) continue;
        ASSERT_LT(DrawnInTheWorld(fairy.Owner()).max.y, hudBottom) << "at x " << fairy.Position().x;
    }
}

// Her own trips end on the floor at depth 0, in front of the machines: wherever she stands there, she hides no price.
TEST_F(ArcadeTest, WhereverTheFairyStandsSheHidesNoPrice) {
    Screen::SetSize(2880, 720);
    Enter(Scenes::ArcadeRoom, {{"BackstageVisited", "1"}, {"TunesRemaining", "4"}});
    CameraMovement::SetPosition(0, true);
    auto& fairy = The<FairyGirlBehaviour>();
    // The sparkles of her first trip have gone.
    fairy.ChangeState(FairyGirlState::IdleOnGround);
    RunSeconds(1);
    for (float x = -BaseRoomController::RoomWidthLeft(); x < BaseRoomController::RoomWidthRight(); x += 0.25f) {
        fairy.ChangeState(FairyGirlState::IdleOnGround);
        fairy.Owner().SetPosition({x, RoomRestrictions::GetYFromZ(0), 0});
        RunFrames();
        for (const char* machine : {"CottonCandy", "Hammer", "AirHockey", "Karaoke"}) {
            const Object& tag = *Object::Find(machine)->FindDescendant("PriceTag");
            if (tag.Position().z > fairy.Position().z)
                EXPECT_FALSE(DrawnInTheWorld(fairy.Owner()).Overlaps(DrawnInTheWorld(tag)))
                    << machine << "'s price, with her at x " << x;
        }
    }
}

// A creature may rest anywhere on the arcade's floor but right behind the air hockey, from the table back to the wall,
// where its board and lock would leave only its ears in sight: one that stops there walks on.
TEST_F(ArcadeTest, NoCreatureRestsRightBehindTheAirHockey) {
    Enter(Scenes::ArcadeRoom, Adults(1));
    RunSeconds(1);
    BaseAnimalBehaviour& animal = Adult();
    const float table = Object::Find("AirHockey")->Position().x;
    struct Spot {
        float x, z;
        bool rests;
    };
    const Spot spots[] = {{0, -1.6f, false}, {-1.8f, -1.2f, false}, {1.8f, -1.2f, false}, {0, 1, false},
                          {0, 2.9f, false},  {0, -3.2f, true},      {-3.5f, 0.5f, true},  {3.5f, 0.5f, true}};
    for (const auto& [x, z, rests] : spots) {
        animal.SetPosition(Floor(table + x, z));
        animal.SetState(AnimalState::Waiting);
        RunSeconds(0.5);
        EXPECT_EQ(animal.State() == AnimalState::Waiting, rests)
            << "at " << x << " from the table's middle and z " << z << ", " << EnumName(animal.State());
    }
}

// Every neon sign on the arcade's wall shows at least half of what it would with no machine in front of it.
TEST_F(ArcadeTest, NoNeonSignHidesBehindAMachine) {
    NeedWindow();
    Screen::SetSize(2880, 720);
    Enter(Scenes::ArcadeRoom, {{"BackstageVisited", "1"},
                               {"HammerToy_u", "1"},
                               {"CottonCandyMachine_u", "1"},
                               {"AirHockey_u", "1"},
                               {"Karaoke_u", "1"}});
    RunSeconds(1);
    CameraMovement::SetPosition(0, true);
    RunFrames(2);
    std::vector<Object*> machines;
    for (const char* name : {"ExitDoor", "CottonCandy", "Hammer", "AirHockey", "Karaoke"})
        machines.push_back(Object::Find(name));
    int signs = 0;
    for (Sprite* sprite : Object::Find("Scenery")->GetComponentsInChildren<Sprite>()) {
        if (sprite->picture.Name().find("#neon-") == std::string::npos) continue;
        ++signs;
        Object& sign = sprite->Owner();
        const int shown = PixelsShownOf(sign);
        for (Object* machine : machines) machine->SetActive(false);
        const int whole = PixelsShownOf(sign);
        for (Object* machine : machines) machine->SetActive(true);
        EXPECT_GT(shown, whole / 2) << sprite->picture.Name() << " at x " << sign.Position().x;
    }
    EXPECT_GT(signs, 0);
}

}  // namespace
}  // namespace tests
