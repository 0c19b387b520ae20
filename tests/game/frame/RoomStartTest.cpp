#include <array>
#include <tuple>

#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/rig/Rig.h"
#include "engine/ui/RectTransform.h"
#include "game/creatures/adults/BaseAnimalBehaviour.h"
#include "game/creatures/animation/adult/UnicornAnimations.h"
#include "game/creatures/babies/BaseBabyBehaviour.h"
#include "game/creatures/roster/AnimalController.h"
#include "game/economy/gifts/Giftbox.h"
#include "game/economy/seasons/SnowGlobe.h"
#include "game/frame/camera/CameraMovement.h"
#include "game/frame/progress/TempDataManager.h"
#include "game/frame/rooms/BaseRoomController.h"
#include "game/frame/rooms/RoomRestrictions.h"
#include "game/frame/rooms/World.h"
#include "game/room/care/TrashBehaviour.h"
#include "game/room/care/TrashController.h"
#include "game/room/display/ItemsDisplay.h"
#include "tests/support/GameTest.h"

namespace tests {
namespace {

using RoomStartTest = GameTest;

// The main room's toys that stand in one place, by name: all but the ball and the box, which roll and slide about.
constexpr std::array TOYS{"Trampoline", "Piano", "BubbleMachine", "Bathtub",   "Drums",       "Treadmill",
                          "Skateboard", "Slide", "BallPit",       "Swing",     "Seesaw",      "PitSlide",
                          "JumpRope",   "Tree",  "Volleyball",    "Slingshot", "FerrisWheel", "LavaLamp"};

// At 16:9 the arcade door and the matching machine beside it stand beyond the left edge of the first view; no other
// shape may bring them in under the HUD's left column, and a wider one shows more of the room on the right instead.
// From 16:9 on every shape opens with the view's left edge in the same place. A narrower one would have its right edge
// through the bed and the lamp there, so it gives up some of the bare floor at the left instead.
TEST_F(RoomStartTest, AWiderScreenOpensTheRoomWithNoMoreOfTheArcadeDoorInSight) {
    const auto firstView = [](Vec2 size) {
        Screen::SetSize(size.x, size.y);
        Enter(Scenes::Room);
        RunSeconds(1);
        return Camera::Main()->ViewBounds();
    };
    const Rect reference = firstView({1280, 720});
    EXPECT_LT(Handle(Object::Find("ArcadeDoor"))->Position().x, reference.min.x) << "the door stands beyond the view";
    for (const Vec2& size : {Vec2(1024, 768), Vec2(1280, 1024), Vec2(1680, 720), Vec2(2000, 720)}) {
        const Rect view = firstView(size);
        EXPECT_GE(view.min.x, reference.min.x - 1e-3f) << size.x << "x" << size.y;
        if (size.x / size.y < 16.f / 9) continue;
        EXPECT_NEAR(view.min.x, reference.min.x, 0.05f) << size.x << "x" << size.y;
        EXPECT_GT(view.max.x, reference.max.x) << size.x << "x" << size.y;
    }
}

// The matching machine stands beside the door: out of the first view, or in it, but never under the HUD's left column.
TEST_F(RoomStartTest, TheMatchingMachineOpensClearOfTheHudAtEveryWidth) {
    for (const Vec2& size : {Vec2(1024, 768), Vec2(1280, 720), Vec2(1680, 720), Vec2(2000, 720)}) {
        Screen::SetSize(size.x, size.y);
        Enter(Scenes::Room, {{"MatchingMachine", "1"}, {"MatchingMachineUnlocked", "1"}, {"TunesRemaining", "4"}});
        RunSeconds(1);
        const Rect machine = DrawnOnScreen(*Handle(Object::Find("MatchingMachine")));
        for (const std::string_view name : {"CoinsBar", "TunesBar", "FreeGiftButton"})
            if (const Object* hud = Object::Find(name))
                EXPECT_FALSE(machine.Overlaps(hud->RequireComponent<RectTransform>().ScreenRect()))
                    << name << " at " << size.x << "x" << size.y;
    }
}

// As the room opens, whatever stands at an edge of the view shows whole or not at all, and what is in sight stands
// clear of the arrows at the sides: a thing cut by the edge, or under an arrow, looks like a fault. So it is in a new
// player's room, in one with the matching machine beside the door, several adults and tunes to hunt, in one a little
// way on with the portal and the first toys, and in one with every toy, at every shape; and so it is where the window
// takes its shape only once the room has opened; and so it is at Christmas, with the tree at the left end of the back
// row. Past 21:9 no view frames a room with every toy: the treadmill and the
// drums stand side by side at the playroom's right end, with no gap between them for the edge of a view that wide.
TEST_F(RoomStartTest, NothingOpensCutByAnEdgeOfTheViewOrUnderAnArrow) {
    NeedWindow();
    const SaveKeys firstToys =
        FirstToys(6, Owned(FirstKinds(2), Stage::Grown, {{"Portal", "1"}, {"MatchingMachineUnlocked", "1"}}));
    const SaveKeys everyToy =
        EveryToy(FirstAdult({{"Portal", "1"}, {"MatchingMachine", "1"}, {"MatchingMachineUnlocked", "1"}}));
    const SaveKeys matching =
        Owned(FirstKinds(3), Stage::Grown,
              {{"MatchingMachine", "1"}, {"MatchingMachineUnlocked", "1"}, {"TunesRemaining", "4"}});
    const std::tuple<std::string_view, SaveKeys, float, bool> rooms[] = {
        {"a newborn", HungryNewborn(), INFINITY, false},
        {"a first adult", FirstAdult(), INFINITY, false},
        {"the matching machine", matching, INFINITY, false},
        {"the first toys", firstToys, INFINITY, false},
        {"every toy", everyToy, 21.f / 9, false},
        {"a first adult at Christmas", FirstAdult(), INFINITY, true},
        {"the matching machine at Christmas", matching, INFINITY, true},
        {"every toy at Christmas", everyToy, 21.f / 9, true}};
    std::vector<const char*> things(TOYS.begin(), TOYS.end());
    things.insert(things.end(),
                  {"ArcadeDoor", "MatchingMachine", "Bed", "Portal", "PortalBox", "FairyIsland", "ChristmasTree"});
    for (const auto& [who, keys, widest, christmas] : rooms) {
        Settings::Override(christmas ? "event_theme=Christmas" : "event_theme=None");
        for (const Vec2& size : {Vec2(1024, 768), Vec2(1280, 800), Vec2(1280, 720), Vec2(1680, 720), Vec2(2000, 720)}) {
            if (size.x / size.y > widest + 1e-3f) continue;
            for (const bool late : {false, true}) {
                Screen::SetSize(late ? 1280 : size.x, late ? 720 : size.y);
                Enter(Scenes::Room, keys);
                RunSeconds(1);
                if (late) {
                    Screen::SetSize(size.x, size.y);
                    RunFrames(2);
                }
                const std::string where =
                    fmt::format("with {} at {}x{}{}", who, size.x, size.y, late ? ", the shape taken late" : "");
                const Rect view = Camera::Main()->ViewBounds();
                std::vector<Object*> inSight;
                for (const char* name : things) {
                    Object* thing = Object::Find(name);
                    if (!thing) continue;
                    Rect drawn = Rect::Nothing();
                    // The Christmas tree's pool of light, lit only in the evening, fades to nothing at its rim.
                    for (const Drawable* part : thing->GetComponentsInChildren<Drawable>())
                        if (part->Owner().Name() != "Glow") drawn = drawn.Union(part->WorldBounds());
                    const float shown = std::max(0.f, drawn.Intersection(view).Width());
                    EXPECT_TRUE(shown == 0 || shown >= drawn.Width() - 1e-3f)
                        << name << " shows " << shown << " of " << drawn.Width() << " " << where;
                    if (shown > 0) inSight.push_back(thing);
                }
                for (const std::string_view arrow : {"LeftArrow", "RightArrow"})
                    EXPECT_THAT(UnderTheHud(inSight, arrow), testing::IsEmpty()) << arrow << " " << where;
            }
        }
        SavedData::Clear();
        Restart();
    }
}

// A window that changes shape while the room shows its first view has that view framed for the new shape at once: the
// first frame after the change already stands where the view settles once the HUD has laid itself out, with no jump in
// sight between them.
TEST_F(RoomStartTest, TheFirstViewTakesANewShapeWithoutAJump) {
    const std::pair<Vec2, Vec2> changes[] = {
        {{1280, 720}, {1024, 768}}, {{1024, 768}, {2000, 720}}, {{1680, 720}, {1280, 800}}, {{1280, 800}, {1280, 720}}};
    for (const auto& [from, to] : changes) {
        Screen::SetSize(from.x, from.y);
        Enter(Scenes::Room, FirstAdult());
        RunSeconds(1);
        Screen::SetSize(to.x, to.y);
        RunFrames(1);
        const float first = Camera::Main()->ViewBounds().min.x;
        RunSeconds(1);
        EXPECT_NEAR(first, Camera::Main()->ViewBounds().min.x, 0.05f)
            << from.x << "x" << from.y << " to " << to.x << "x" << to.y;
    }
}

// Back from the colouring, which leaves no new painting in the room, the room opens on its first view, as it does from
// the title: on a narrow screen the bed and the lamp at the right edge stand whole.
TEST_F(RoomStartTest, BackFromTheColouringTheRoomOpensOnItsFirstView) {
    for (const Vec2& size : {Vec2(1024, 768), Vec2(1280, 800)}) {
        Screen::SetSize(size.x, size.y);
        TempDataManager::Get().lastRoom = Scenes::Drawing;
        Enter(Scenes::Room, FirstAdult());
        RunSeconds(1);
        const Rect view = Camera::Main()->ViewBounds();
        for (const std::string_view name : {"Bed", "LavaLamp"}) {
            const Rect drawn = DrawnInTheWorld(*Handle(Object::Find(name)));
            EXPECT_NEAR(std::max(0.f, drawn.Intersection(view).Width()), drawn.Width(), 1e-3f)
                << name << " at " << size.x << "x" << size.y;
        }
    }
}

// The fairy's island floats over the back row beside the window, where the piano, the lava lamp, the bed and at
// Christmas the tree stand below and beside it: in a room with every toy, each of them is seen whole, none standing
// before another, at every shape.
TEST_F(RoomStartTest, TheIslandAndTheBackRowStandApart) {
    NeedWindow();
    const SaveKeys keys = EveryToy({{"fairy_girl_spawned", "1"}, {"GamesUnlocked", "1"}});
    for (const bool christmas : {false, true}) {
        Settings::Override(christmas ? "event_theme=Christmas" : "event_theme=None");
        for (const Vec2& size : LAYOUT_SHAPES) {
            Screen::SetSize(size.x, size.y);
            Enter(Scenes::Room, keys);
            RunSeconds(2);
            std::vector<Object*> row;
            for (const std::string_view name : {"FairyIsland", "LavaLamp", "Piano", "Bed", "ChristmasTree"})
                if (Object* thing = Object::Find(name)) row.push_back(thing);
            ASSERT_EQ(row.size(), christmas ? 5u : 4u);
            for (size_t a = 0; a < row.size(); ++a)
                for (size_t b = a + 1; b < row.size(); ++b) {
                    const float between = (row[a]->Position().x + row[b]->Position().x) / 2;
                    CameraMovement::SetPosition(between, true);
                    RunFrames(2);
                    EXPECT_EQ(PixelsDrawnByBoth(*row[a], *row[b]), 0)
                        << row[a]->Name() << " and " << row[b]->Name() << " at " << size.x << "x" << size.y
                        << (christmas ? ", Christmas" : "");
                }
        }
    }
}

// The egg that the portal has paid stands apart from the back row and from the portal's price, which is in coins
// where its own is in tunes: no two "10"s side by side. Litter never lies on it.
TEST_F(RoomStartTest, ThePortalsWonEggStandsApart) {
    NeedWindow();
    const SaveKeys keys = EveryToy({{"Portal", "3"},
                                    {"SmallBlue", "3"},
                                    {"TunesRemaining", "9"},
                                    {"PortalCooldownStartTime", "2026-03-05T14:00:00.0000000"},
                                    {"PortalCooldownTime", "2026-03-05T14:10:00.0000000"}});
    for (const Vec2& size : SCREEN_SHAPES) {
        Screen::SetSize(size.x, size.y);
        Enter(Scenes::Room, keys);
        RunSeconds(1);
        const std::string where = fmt::format("at {}x{}", size.x, size.y);
        Object& egg = *Handle(Object::Find("LockedEgg"));
        CameraMovement::SetPosition(egg.Position().x, true);
        RunFrames(2);
        for (const std::string_view name : {"Bed", "LavaLamp", "Portal"})
            EXPECT_EQ(PixelsDrawnByBoth(egg, *Handle(Object::Find(name))), 0)
                << "the egg and the " << name << " " << where;
        const Rect price = DrawnOnScreen(*Handle(Object::Find("SkipByCoins")));
        const Rect drawn = DrawnOnScreen(egg);
        EXPECT_GE(std::max(drawn.min.x - price.max.x, price.min.x - drawn.max.x), price.Width())
            << "the portal's price stands beside the egg's " << where;
        for (const float z : {-3.f, -2.5f, -1.5f}) TrashController::CreateRandomTrash({egg.Position().x + 0.5f, 0, z});
        RunSeconds(1);
        for (const TrashBehaviour* piece : Object::FindComponents<TrashBehaviour>())
            EXPECT_FALSE(DrawnOnScreen(piece->Owner()).Overlaps(drawn)) << "litter lies on the egg " << where;
    }
}

// A creature that went into the portal comes back where it was last kept, somewhere on its way in at the gate's foot,
// as the countdown and its price show. It comes back at the front of the floor, seen whole and clear of the gate;
// there, and wherever it then walks to before the gate, its eyes and mouth stay clear of the countdown and the price,
// which are drawn over every creature.
TEST_F(RoomStartTest, ACreatureBackFromThePortalStandsClearOfItAndItsCountdown) {
    NeedWindow();
    SaveKeys keys{{"Portal", "3"},
                  {"SmallBlue", "3"},
                  {"animalId 0_first_time_appear", "1"},
                  {"PortalCooldownStartTime", "2026-03-05T14:00:00.0000000"},
                  {"PortalCooldownTime", "2026-03-05T14:10:00.0000000"}};
    const Vec2 walks = BaseRoomController::WALK_DEPTHS;
    for (const auto& [x, z] : {std::pair{10.5f, 1.f}, {12.2f, 2.7f}, {13.1f, 2.5f}, {15.f, 2.f}}) {
        for (const Vec2& size : LAYOUT_SHAPES) {
            const std::string where = fmt::format("kept at {}, {} and seen at {}x{}", x, z, size.x, size.y);
            keys["SmallBluex"] = fmt::format("{:.2f}", x);
            keys["SmallBluez"] = fmt::format("{:.2f}", z);
            EnterAtShape(size, Scenes::Room, keys, 0.5f);
            BaseAnimalBehaviour& behaviour = *AnimalController::FindAnimalByType(UnicornTypes::SmallBlue);
            Object& animal = behaviour.Owner();
            Object& countdown = *Handle(Object::Find("PortalCountdown"));
            CameraMovement::SetPosition(Handle(Object::Find("Portal"))->Position().x, true);
            RunFrames(2);
            EXPECT_EQ(PixelsDrawnByBoth(animal, *Handle(Object::Find("Portal"))), 0) << where;
            const Rect drawn = DrawnOnScreen(animal);
            EXPECT_TRUE(drawn.min.x >= 0 && drawn.min.y >= 0 && drawn.max.x <= size.x && drawn.max.y <= size.y)
                << where;
            Object* const shown[] = {&animal};
            EXPECT_TRUE(UnderTheHud(shown).empty()) << where;
            // Where it came back, on its way from there, and at the front, middle and back of where creatures walk.
            const float back = animal.Position().z;
            for (const float depth : {back, (back + walks.x) / 2, walks.x, (walks.x + walks.y) / 2, walks.y}) {
                animal.SetPosition({x, RoomRestrictions::GetYFromZ(depth), depth});
                RunFrames(2);
                const Rect face = FaceOnScreen(behaviour.animController->Owner().RequireComponent<Rig>());
                ASSERT_FALSE(face.IsEmpty()) << where;
                EXPECT_EQ(PixelsShownOf(countdown, face), 0) << "at depth " << depth << ", " << where;
            }
        }
    }
}

// The fairy's island floats left of the window, before the wall and clear of the curtain, at every shape.
TEST_F(RoomStartTest, TheIslandFloatsClearOfTheWindowsCurtain) {
    NeedWindow();
    for (const Vec2& size : LAYOUT_SHAPES) {
        Screen::SetSize(size.x, size.y);
        Enter(Scenes::Room, {{"GamesUnlocked", "1"}, {"fairy_girl_spawned", "1"}});
        RunSeconds(2);
        Object& island = *Handle(Object::Find("FairyIsland"));
        CameraMovement::SetPosition(island.Position().x, true);
        RunFrames(2);
        EXPECT_EQ(PixelsDrawnByBoth(island, *Handle(Object::Find("Window"))), 0) << "at " << size.x << "x" << size.y;
    }
}

// The matching machine stands a hand's width from the arcade's door, so that the two read as two things.
TEST_F(RoomStartTest, TheMatchingMachineStandsApartFromTheArcadeDoor) {
    Enter(Scenes::Room, {{"MatchingMachine", "1"}, {"MatchingMachineUnlocked", "1"}});
    RunSeconds(1);
    Object& machine = *Handle(Object::Find("MatchingMachine"));
    Object& door = *Handle(Object::Find("ArcadeDoor"));
    CameraMovement::SetPosition((machine.Position().x + door.Position().x) / 2, true);
    RunFrames(2);
    EXPECT_GE(DrawnInTheWorld(machine).min.x - DrawnInTheWorld(door).max.x, 0.5f);
}

// As the room opens, with every toy and Christmas's snow globe, nothing in the room stands under the food or the globe.
TEST_F(RoomStartTest, NothingOpensUnderTheFoodOrTheSnowGlobe) {
    Settings::Override("event_theme=Christmas");
    for (const Vec2& size : SCREEN_SHAPES) {
        Screen::SetSize(size.x, size.y);
        const SaveKeys keys = EveryToy({{"Portal", "1"}, {"SmallBlue", "3"}, {"GamesUnlocked", "1"}});
        Enter(Scenes::Room, keys);
        RunSeconds(2);
        for (const std::string_view name :
             {"Portal", "Treadmill", "LavaLamp", "Bed", "Piano", "Trampoline", "Drums", "Skateboard"}) {
            const Object* thing = Object::Find(name);
            ASSERT_NE(thing, nullptr) << name;
            const Rect drawn = DrawnOnScreen(*thing);
            for (const std::string_view hud : {"FoodBox", "Crate", "SnowGlobe"}) {
                const Object* over = Object::Find(hud);
                ASSERT_NE(over, nullptr) << hud;
                EXPECT_FALSE(drawn.Overlaps(over->RequireComponent<RectTransform>().ScreenRect()))
                    << name << " lies under " << hud << " at " << size.x << "x" << size.y;
            }
        }
        // The tree's star lights up with the snowy evening: with the tree in the middle of the view, the globe and
        // the buttons must leave it in sight. Its light spreads three times as wide as the star itself.
        CameraMovement::SetPosition(Handle(Object::Find("ChristmasTree"))->Position().x, true);
        RunFrames(2);
        const Rect light = DrawnOnScreen(*Handle(Object::Find("StarLight")));
        const Rect star{light.Center() - light.Size() / 6.f, light.Center() + light.Size() / 6.f};
        for (const std::string_view hud : {"SnowGlobe", "GamesButton", "ShopButton", "BackButton"})
            EXPECT_FALSE(star.Overlaps(Handle(Object::Find(hud))->RequireComponent<RectTransform>().ScreenRect()))
                << "the tree's star lies under " << hud << " at " << size.x << "x" << size.y;
    }
}

using FirstDayTest = GameTest;

// On the first day the first grown creature brings the first toy's gift, and the free gift's egg is laid in the middle
// of the room, which the view then follows. In the view that the fairy's greeting leaves and in the one on the egg, at
// every shape, the gift and the trampoline it gives stand whole in sight, apart from the egg, the ball, a coin gift
// and the HUD, the food's tray among it, and behind the box that the day's bonus may leave beside them.
TEST_F(FirstDayTest, TheFirstToysGiftAndItsTrampolineStandApart) {
    NeedWindow();
    for (const Vec2& size : SCREEN_SHAPES) {
        Screen::SetSize(size.x, size.y);
        Enter(Scenes::Room, FairyToGreet(FirstAdult({{"GamesUnlocked", "1"}, {"ToyGiftIndex", "1"}})));
        RunSeconds(6);
        const float greetingLeaves = Camera::Main()->Owner().Position().x;
        World& world = *World::Instance();
        world.CreateGift(GiftboxType::Coins);
        world.CreateGift(GiftboxType::ItemLevel);
        AnimalController::SpawnAnimal(UnicornTypes::DedozevAngel, false, AnimalController::NEXT_FREE_SLOT, false);
        RunSeconds(1);
        const auto boxes = Object::FindComponents<Giftbox>();
        ASSERT_EQ(boxes.size(), 2u);
        ASSERT_EQ(AnimalController::BabyAnimals().size(), 1u);
        Object& egg = AnimalController::BabyAnimals()[0]->Owner();

        const auto expectApart = [&](Object& thing, std::string_view view) {
            const std::string where = fmt::format("{} at {}x{}, {}", thing.Name(), size.x, size.y, view);
            const Rect drawn = DrawnOnScreen(thing);
            EXPECT_EQ(drawn.Intersection(Rect{Vec2(0), size}), drawn) << where << " is cut";
            for (Object* other : {&egg, &boxes[0]->Owner(), Object::Find("Ball")})
                EXPECT_EQ(PixelsDrawnByBoth(thing, *other), 0) << where << " stands before " << other->Name();
            // The day's bonus leaves its box of coins anywhere from x -11 to -4 at a depth from -4 to -3.5, so it may
            // meet the toy. Where they meet, every part of the box stands nearer than every part of the toy: the box is
            // drawn over it and takes the tap.
            Object& coins = boxes[0]->Owner();
            const Vec3 coinsPlace = coins.Position();
            for (const float z : {-4.f, -3.5f}) {
                coins.SetPosition({-4, RoomRestrictions::GetYFromZ(z), z});
                RunFrames(1);
                for (const Drawable* box : coins.GetComponentsInChildren<Drawable>())
                    for (const Drawable* part : thing.GetComponentsInChildren<Drawable>())
                        if (box->ScreenBounds().Overlaps(part->ScreenBounds()))
                            EXPECT_TRUE(box->sortingOrder > part->sortingOrder ||
                                        (box->sortingOrder == part->sortingOrder &&
                                         box->Owner().Position().z < part->Owner().Position().z))
                                << where << ": its " << part->Owner().Name() << " hides the day's bonus at z " << z;
            }
            coins.SetPosition(coinsPlace);
            RunFrames(1);
            Object* const seen = &thing;
            EXPECT_THAT(UnderTheHud({&seen, 1}), testing::IsEmpty()) << where;
        };
        const auto expectApartInBothViews = [&](Object& thing) {
            world.SetCameraX(greetingLeaves, true);
            RunFrames(2);
            expectApart(thing, "as the greeting leaves the view");
            world.SetCameraX(egg.Position().x, true);
            RunFrames(2);
            expectApart(thing, "on the egg");
        };
        expectApartInBothViews(boxes[1]->Owner());
        world.ItemsDisplay()->UnlockItem(0);
        RunFrames(2);
        expectApartInBothViews(*Object::Find("Trampoline"));
        SavedData::Clear();
        Restart();
    }
}

// What lies on the floor at the right end of a new player's room, where nothing else stands yet.
constexpr std::array NEW_ROOMS_FLOOR{"RightMat", "Stickers", "Drawing", "FoamTiles"};

// The Christmas tree stands whole with every toy out, and the floor at a new room's right end lies bare of them: no
// toy, the portal or the bed paints over the tree, nor stands on those pieces.
TEST_F(RoomStartTest, NoToyStandsBeforeTheChristmasTreeOrOnTheNewRoomsFloor) {
    NeedWindow();
    Settings::Override("event_theme=Christmas");
    const SaveKeys keys = EveryToy({{"Portal", "1"}, {"MatchingMachine", "1"}});
    Enter(Scenes::Room, keys);
    RunSeconds(1);
    Object& tree = *Handle(Object::Find("ChristmasTree"));
    CameraMovement::SetPosition(tree.Position().x, true);
    RunFrames(2);
    ASSERT_GT(PixelsShownOf(tree), 0);
    const auto standsClear = [&](std::string_view name) {
        Object* thing = Object::Find(name);
        ASSERT_NE(thing, nullptr) << name;
        EXPECT_EQ(PixelsDrawnByBoth(*thing, tree), 0) << name << " stands before the tree";
        for (const std::string_view piece : NEW_ROOMS_FLOOR) {
            const Rect spot = Handle(Object::Find(piece))->RequireComponent<Drawable>().WorldBounds();
            for (const Drawable* part : thing->GetComponentsInChildren<Drawable>())
                EXPECT_FALSE(part->WorldBounds().Overlaps(spot)) << name << " stands on " << piece;
        }
    };
    for (const std::string_view name : TOYS) standsClear(name);
    for (const std::string_view name : {"Portal", "Bed", "MatchingMachine"}) standsClear(name);
}

// As the room opens at every shape, the Christmas tree at the left edge of the view, lit by the snowy evening, stands
// clear of the arrow there.
TEST_F(RoomStartTest, TheChristmasTreeOpensClearOfTheLeftArrow) {
    NeedWindow();
    Settings::Override("event_theme=Christmas");
    for (const Vec2& size : {Vec2(1024, 768), Vec2(1280, 1024), Vec2(1280, 720), Vec2(1680, 720)}) {
        Screen::SetSize(size.x, size.y);
        Enter(Scenes::Room, {{"SmallBlue", "3"}, {"GamesUnlocked", "1"}});
        RunSeconds(1);
        The<SnowGlobe>().OnPointerClick({});
        RunSeconds(3);
        Object& tree = *Handle(Object::Find("ChristmasTree"));
        ASSERT_GT(PixelsShownOf(tree), 0) << size.x << "x" << size.y;
        EXPECT_EQ(PixelsDrawnByBoth(tree, *Handle(Object::Find("LeftArrow"))), 0) << size.x << "x" << size.y;
    }
}

// With every toy out, at either end of the room and at every shape, no toy in sight lies under a HUD button: the
// top row with Christmas's snow globe, the gift button, the food box, or the arrow that leads back. A screen wider than
// 16:10 widens the room's ends by what it sees more, so the view's far edge, with the HUD beside it, stands in one
// place whatever the shape.
TEST_F(RoomStartTest, AtTheRoomsEndsNoToyLiesUnderTheHud) {
    Settings::Override("event_theme=Christmas");
    const auto view = [](Vec2 size, float end) {
        Screen::SetSize(size.x, size.y);
        const SaveKeys keys = EveryToy({{"GamesUnlocked", "1"}, {"SmallBlue", "3"}});
        Enter(Scenes::Room, keys);
        RunSeconds(2);
        CameraMovement::SetPosition(end * 1000, true);
        RunFrames(2);
        return Camera::Main()->ViewBounds();
    };
    for (const float end : {-1.f, 1.f}) {
        const Rect least = view({1152, 720}, end);
        const float farEdge = end < 0 ? least.max.x : least.min.x;
        for (const Vec2& size :
             {Vec2(1024, 768), Vec2(1280, 1024), Vec2(1152, 720), Vec2(1280, 720), Vec2(1680, 720)}) {
            const std::string where = fmt::format("at the {} end, {}x{}", end < 0 ? "left" : "right", size.x, size.y);
            const Rect seen = view(size, end);
            EXPECT_NEAR(end < 0 ? seen.max.x : seen.min.x, farEdge, 1e-3) << where;
            EXPECT_NEAR(end < 0 ? -seen.min.x : seen.max.x,
                        end < 0 ? BaseRoomController::RoomWidthLeft() : BaseRoomController::RoomWidthRight(), 1e-3)
                << where;
            int inSight = 0;
            for (const std::string_view name : TOYS) {
                const Object* toy = Object::Find(name);
                ASSERT_NE(toy, nullptr) << name;
                const Rect drawn = DrawnOnScreen(*toy);
                if (!drawn.Overlaps(Rect{Vec2(0), size})) continue;
                ++inSight;
                for (const std::string_view hud : {"GamesButton", "ShopButton", "BackButton", "FreeGiftButton",
                                                   "SnowGlobe", "FoodBox", end < 0 ? "RightArrow" : "LeftArrow"})
                    EXPECT_FALSE(
                        drawn.Overlaps(Handle(Object::Find(hud))->RequireComponent<RectTransform>().ScreenRect()))
                        << name << " lies under " << hud << " " << where;
            }
            EXPECT_GE(inSight, 1) << where;
            // The sun over the beach shines whole in open sky, not cut by the screen's edge nor behind the coins or
            // the buttons of the top row.
            if (end > 0) {
                const Rect sun = DrawnOnScreen(*Handle(Handle(Object::Find("BeachSun"))->FindChild("Face")));
                EXPECT_EQ(sun.Intersection(Rect{Vec2(0), size}), sun) << "the sun is cut " << where;
                for (const std::string_view hud :
                     {"CoinsBar", "FreeGiftButton", "GamesButton", "ShopButton", "BackButton"})
                    EXPECT_FALSE(
                        sun.Overlaps(Handle(Object::Find(hud))->RequireComponent<RectTransform>().ScreenRect()))
                        << "the sun lies under " << hud << " " << where;
            }
            // Past the walls the garden or the beach goes on, with no band of bare background.
            for (const std::string_view ground : end < 0 ? std::array{"Lawn", "Hedge"} : std::array{"Sand", "Sea"}) {
                const Rect drawn = DrawnOnScreen(*Handle(Object::Find(ground)));
                EXPECT_TRUE(drawn.min.x <= 0 && drawn.max.x >= size.x) << ground << " ends in sight " << where;
            }
        }
    }
}

// The toys along the back wall, the drums among them, stand above the food's tray in the HUD's bottom corner: wherever
// the room is scrolled, at every shape, none of them draws any of itself under the food, its crate or its tray, as a
// toy at the front does when it has just been brought into sight from the left.
TEST_F(RoomStartTest, WhereverTheRoomIsScrolledNoToyAlongTheBackWallLiesUnderTheFood) {
    const SaveKeys keys = EveryToy({{"GamesUnlocked", "1"}, {"SmallBlue", "3"}});
    for (const Vec2& size : LAYOUT_SHAPES) {
        Screen::SetSize(size.x, size.y);
        Enter(Scenes::Room, keys);
        RunSeconds(1);
        std::vector<const Object*> backRow;
        for (const std::string_view name : {"FerrisWheel", "Tree", "Swing", "Slide", "Bathtub", "Piano", "Treadmill",
                                            "Drums", "BallPit", "PitSlide", "Slingshot"}) {
            backRow.push_back(Object::Find(name));
            ASSERT_NE(backRow.back(), nullptr) << name;
        }
        std::array<float, 2> ends{};
        for (int end = 0; end < 2; ++end) {
            CameraMovement::SetPosition(end ? 1000 : -1000, true);
            RunFrames(1);
            ends[end] = Camera::Main()->Owner().Position().x;
        }
        for (float x = ends[0]; x <= ends[1] + 0.25f; x += 0.5f) {
            CameraMovement::SetPosition(std::min(x, ends[1]), true);
            RunFrames(1);
            for (const Object* toy : backRow) {
                const Rect drawn = DrawnOnScreen(*toy);
                for (const std::string_view part : {"FoodBox", "Crate", "FoodTray"})
                    EXPECT_FALSE(
                        drawn.Overlaps(Handle(Object::Find(part))->RequireComponent<RectTransform>().ScreenRect()))
                        << fmt::format("{} lies under the {} with the view at x {:.1f}, {}x{}", toy->Name(), part, x,
                                       size.x, size.y);
            }
        }
    }
}

// At an end of the room the view stays at that end as the window changes shape. A narrower one brings the walls in,
// and what stood in the strip they leave comes in with them: a creature at once, and litter when the room is next
// entered, so that nothing is left where no view of the room can reach it.
TEST_F(RoomStartTest, WhatStoodBeyondTheWallsOfANarrowerScreenComesInWithThem) {
    Screen::SetSize(1680, 720);
    Enter(Scenes::Room, {{"SmallBlue", "3"}});
    RunSeconds(2);
    const float wideWall = World::Instance()->GetLeftWallPos().x;
    CameraMovement::SetPosition(-1000, true);
    BaseAnimalBehaviour& creature = *Object::FindComponent<BaseAnimalBehaviour>();
    creature.SetPosition({wideWall + 1.5f, -1, -2});
    TrashController::CreateRandomTrash({wideWall + 2, 0, -2});
    for (const Vec2& size : {Vec2(1280, 720), Vec2(1024, 768), Vec2(1680, 720), Vec2(1024, 768)}) {
        Screen::SetSize(size.x, size.y);
        RunFrames(2);
        EXPECT_NEAR(Camera::Main()->ViewBounds().min.x, -BaseRoomController::RoomWidthLeft(), 1e-3)
            << size.x << "x" << size.y;
    }
    const float wall = World::Instance()->GetLeftWallPos().x;
    EXPECT_GT(wall, wideWall + 2) << "the walls stand where a wide screen has them";
    EXPECT_GT(creature.Position().x, wall);

    Restart();
    Screen::SetSize(1024, 768);
    Enter(Scenes::Room);
    ASSERT_FLOAT_EQ(World::Instance()->GetLeftWallPos().x, wall);
    for (const TrashBehaviour* piece : Object::FindComponents<TrashBehaviour>())
        EXPECT_GE(piece->Owner().Position().x, wall);
}

// Creatures that stood side by side in the strip a narrower screen takes from the room come in with the walls each to a
// place of its own, a body's width apart, not one behind the other at the wall.
TEST_F(RoomStartTest, CreaturesThatANarrowerScreenBringsInStandApart) {
    Screen::SetSize(1680, 720);
    Enter(Scenes::Room, {{"SmallBlue", "3"}, {"SmallChonky", "3"}, {"SmallChonkyNumber", "1"}, {"AnimalId", "2"}});
    RunSeconds(2);
    const float wideWall = World::Instance()->GetLeftWallPos().x;
    CameraMovement::SetPosition(-1000, true);
    const std::vector<BaseAnimalBehaviour*> creatures = AnimalController::Animals();
    ASSERT_EQ(creatures.size(), 2u);
    for (int each = 0; each < 2; ++each) {
        creatures[each]->TakeManualControl();
        creatures[each]->SetPosition({wideWall + 1.5f + each * 0.5f, RoomRestrictions::GetYFromZ(-1), -1});
    }
    Screen::SetSize(1024, 768);
    RunFrames(2);
    const float wall = World::Instance()->GetLeftWallPos().x;
    ASSERT_GT(wall, wideWall + 2);
    for (const BaseAnimalBehaviour* creature : creatures) EXPECT_GT(creature->Position().x, wall);
    EXPECT_GE(std::abs(creatures[0]->Position().x - creatures[1]->Position().x), 2);
}

// The rugs at the playroom's left end lie whole inside its wall at every shape, as the room first grows: a narrow
// screen brings the wall in, and a rug cut by the edge of the view at the end of the room looks like a fault.
TEST_F(RoomStartTest, TheRugsAtTheLeftEndLieWholeInsideTheWall) {
    for (const Vec2& size : {Vec2(1024, 768), Vec2(1280, 1024), Vec2(1280, 720), Vec2(1680, 720)}) {
        Screen::SetSize(size.x, size.y);
        Enter(Scenes::Room, {{"SmallBlue", "3"}});
        RunSeconds(1);
        for (const std::string_view name : {"LeftMat", "RainbowRug", "CloudRug"}) {
            const Rect drawn = Handle(Object::Find(name))->RequireComponent<Drawable>().WorldBounds();
            EXPECT_GE(drawn.min.x, -BaseRoomController::RoomWidthLeft())
                << name << " is cut by the wall at " << size.x << "x" << size.y;
        }
    }
}

// At the right end of a new player's room, with a newborn and its bottles or a first adult and the food box, the floor
// is dressed at every shape: each piece lies whole in sight or out of it, as the wall that a narrow screen brings in
// would cut it, and none in sight lies under the HUD.
TEST_F(RoomStartTest, TheNewRoomsFloorLiesWholeAndClearOfTheHudAtItsRightEnd) {
    // The bottles come up for a newborn once they have been shown. An adult brings in the portal's box, which widens
    // the room, so a newborn beside one sees the bottles at another end.
    const SaveKeys bottles{{"Tutorial_show_milk_bottle", "1"}};
    SaveKeys newbornBesideAnAdult = FirstAdult(bottles);
    newbornBesideAnAdult.merge(SaveKeys{{"SmallChonky", "1"},
                                        {"SmallChonkyNumber", "1"},
                                        {"AnimalId", "2"},
                                        {"babyType1", "Newborn"},
                                        {"babyStatus1", "2"}});
    const std::pair<std::string_view, SaveKeys> rooms[] = {{"a newborn", HungryNewborn(bottles)},
                                                           {"an adult", FirstAdult()},
                                                           {"an adult and a newborn", newbornBesideAnAdult}};
    for (const auto& [who, keys] : rooms) {
        for (const Vec2& size : {Vec2(1024, 768), Vec2(1280, 1024), Vec2(1280, 720), Vec2(1680, 720)}) {
            Screen::SetSize(size.x, size.y);
            Enter(Scenes::Room, keys);
            RunSeconds(1);
            CameraMovement::SetPosition(1000, true);
            RunFrames(2);
            ASSERT_TRUE(!keys.contains("Tutorial_show_milk_bottle") || Object::Find("BottleTray")) << who;
            const std::string where = fmt::format("with {} at {}x{}", who, size.x, size.y);
            const Rect screen{Vec2(0), size};
            int inSight = 0;
            for (const std::string_view name : NEW_ROOMS_FLOOR) {
                const Rect drawn = DrawnOnScreen(*Handle(Object::Find(name)));
                if (!drawn.Overlaps(screen)) continue;
                ++inSight;
                EXPECT_EQ(drawn.Intersection(screen), drawn) << name << " is cut by the edge " << where;
                for (const std::string_view hud :
                     {"CoinsBar", "FreeGiftButton", "ShopButton", "BackButton", "FoodBox", "BottleTray", "LeftArrow"}) {
                    if (const Object* button = Object::Find(hud))
                        EXPECT_FALSE(drawn.Overlaps(button->RequireComponent<RectTransform>().ScreenRect()))
                            << name << " lies under " << hud << " " << where;
                }
            }
            EXPECT_EQ(inSight, NEW_ROOMS_FLOOR.size()) << where;
        }
    }
}

}  // namespace
}  // namespace tests
