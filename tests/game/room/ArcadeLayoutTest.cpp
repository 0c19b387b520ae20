#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/creatures/animation/adult/AdultRigs.h"
#include "game/creatures/animation/adult/UnicornAnimations.h"
#include "game/creatures/babies/BaseBabyBehaviour.h"
#include "game/creatures/fairy/FairyGirlBehaviour.h"
#include "game/creatures/fairy/FairyGirlHome.h"
#include "game/economy/seasons/Decorations.h"
#include "game/frame/camera/CameraMovement.h"
#include "game/frame/rooms/BackstageRoomController.h"
#include "game/frame/rooms/BaseRoomController.h"
#include "game/frame/rooms/RoomEntrance.h"
#include "game/frame/rooms/RoomRestrictions.h"
#include "game/room/arcade/doors/ArcadeRoomExit.h"
#include "game/room/arcade/machines/CottonCandyMachine.h"
#include "game/room/care/ItemMilkBottle.h"
#include "tests/game/room/ArcadeFixture.h"
#include "tests/support/SourceTree.h"

namespace tests {

/// Opens the arcade, as after its first visit and with tunes for a machine, at each of the shapes, with and without
/// Christmas, and hands each opening to `look` with its shape and season.
void ArcadeTest::OpenAtEveryShapeAndSeason(std::span<const Vec2> shapes, const std::function<void(Vec2, bool)>& look) {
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

/// Every machine bought, a grown creature about and a newborn, so that both care trays stand in the bottom corner.
ArcadeTest::SaveKeys ArcadeTest::OpenWithANewborn() {
    return {{"HammerToy_u", "1"},      {"CottonCandyMachine_u", "1"},
            {"AirHockey_u", "1"},      {"Karaoke_u", "1"},
            {"AnimalId", "2"},         {"TallEmo", "3"},
            {"TallEmoNumber", "0"},    {"TallPurple", "1"},
            {"TallPurpleNumber", "1"}, {"babyType1", "Newborn"},
            {"babyState1", "2"},       {"babyStatus1", "1"}};
}

/// Every egg in the arcade stands an egg's room (1) or more inside its walls; `where` says at which shapes.
void ArcadeTest::ExpectEveryEggInsideTheWalls(const std::string& where) {
    const auto& room = *BackstageRoomController::Instance();
    const float left = room.GetLeftWallPos().x + 1;
    const float right = room.GetRightWallPos().x - 1;
    for (const BaseBabyBehaviour* egg : AnimalController::BabyAnimals())
        EXPECT_TRUE(egg->Position().x >= left && egg->Position().x <= right)
            << "an egg at x " << egg->Position().x << " with the walls' clearance from " << left << " to " << right
            << ", " << where;
}

/// Where the camera stands with the room scrolled to its left end and to its right end.
std::array<float, 2> ArcadeTest::ScrollEnds() {
    std::array<float, 2> ends{};
    for (int end = 0; end < 2; ++end) {
        CameraMovement::SetPosition(end == 0 ? -1000.f : 1000.f, true);
        RunFrames(2);
        ends[end] = Camera::Main()->Owner().Position().x;
    }
    return ends;
}

/// The rows of the screen, from the top, that `show` draws in, told from the view as it is with `show(true)` and
/// with `show(false)`. Needs a window.
std::pair<int, int> ArcadeTest::RowsDrawnBy(const std::function<void(bool)>& show) {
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

/// How many pixels of the screen a slot of a machine's rig changes, drawn as the view is. Needs a window.
int ArcadeTest::PixelsShownOfSlot(Object& machine, std::string_view name) {
    Skeleton& skeleton = machine.FindChild("Looks")->RequireComponent<Rig>().GetSkeleton();
    const Image with = Renderer::Screenshot();
    const Image without = ScreenWithoutSlots(skeleton, {name});
    int shown = 0;
    for (int y = 0; y < with.Height(); ++y)
        for (int x = 0; x < with.Width(); ++x) shown += Differs(with.At(x, y), without.At(x, y));
    return shown;
}

namespace {

/// Shows or hides a locked machine's lock, its chains and all, and its price.
void ShowLockAndPrice(Object& machine, bool shown) {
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

/// What the room's HUD shows over the room at the top and in the bottom corner, the snow globe at Christmas too.
constexpr std::string_view HUD_ITEMS[] = {"CoinsBar",    "TunesBar",   "FreeGiftButton", "SnowGlobe",
                                          "GamesButton", "ShopButton", "BackButton",     "CareItems"};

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
    OpenAtEveryShapeAndSeason(LAYOUT_SHAPES, [](Vec2 size, bool christmas) {
        Object* door = Object::Find("ExitDoor");
        EXPECT_THAT(UnderTheHud(std::span(&door, 1)), testing::IsEmpty())
            << "at " << size.x << "x" << size.y << (christmas ? ", Christmas" : "");
    });
}

// What hangs on the wall at the arcade's left end, the balloons and the neon signs, is there to be seen: as the room
// opens, at every shape and at Christmas too, none of it lies under the counters or the gift button at the top left,
// which reach further down the wall the wider the screen is. What each draws is told from the view drawn with and
// without it and that part of the HUD.
TEST_F(ArcadeTest, TheBalloonsAndSignsOnTheWallOpenClearOfTheCountersAtEveryShape) {
    NeedWindow();
    OpenAtEveryShapeAndSeason(LAYOUT_SHAPES, [](Vec2 size, bool christmas) {
        std::vector<Object*> hangings;
        for (Object* piece : Object::Find("Scenery")->Children())
            if (piece->Name() == "Balloons" || piece->Name() == "Neon") hangings.push_back(piece);
        ASSERT_EQ(hangings.size(), 9u);
        for (const std::string_view part : {"CoinsBar", "TunesBar", "FreeGiftButton"}) {
            std::set<std::string> under;
            for (Object* piece : hangings)
                if (!UnderTheHud(std::span(&piece, 1), part).empty())
                    under.insert(fmt::format("{} at x {}", piece->Name(), piece->Position().x));
            EXPECT_THAT(under, testing::IsEmpty())
                << "under the " << part << " at " << size.x << "x" << size.y << (christmas ? ", Christmas" : "");
        }
    });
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

// The room scrolls only sideways under the HUD's top row, so whatever rose into the row would stand behind one of its
// buttons at some scroll: at 16:9 and at 16:10, the whole of the exit door and of every machine but the karaoke, whose
// mirror ball hangs from the rail above on purpose, stays below the row, the cotton candy cart's too as it spins a
// candy and its topper bounces. What each draws is told from its pictures, less those of whoever it seats.
TEST_F(ArcadeTest, TheDoorAndTheMachinesStandWhollyBelowTheHudsTopRow) {
    for (const Vec2& size : {Vec2(1280, 720), Vec2(1280, 800)}) {
        Screen::SetSize(size.x, size.y);
        EnterWithAllMachines();
        RunSeconds(1);
        float rowBottom = size.y;
        for (const std::string_view name : HUD_ITEMS)
            if (const Object* item = Object::Find(name); item && item->IsActive() && name != "CareItems")
                rowBottom = std::min(rowBottom, item->RequireComponent<RectTransform>().ScreenRect().min.y);
        const Object& seated = Adult(0).Owner();
        const auto top = [&](const char* name) {
            Rect drawn = Rect::Nothing();
            for (const Drawable* part : Object::Find(name)->GetComponentsInChildren<Drawable>())
                if (part->IsVisible() && !part->Owner().IsInside(seated)) drawn = drawn.Union(part->ScreenBounds());
            return drawn.IsEmpty() ? size.y : drawn.max.y;
        };
        const auto expectBelow = [&](const char* name, float drawnTop, std::string_view doing) {
            EXPECT_LT(drawnTop, rowBottom) << fmt::format("{}{} rises {:.0f} px into the top row at {}x{}", name, doing,
                                                          drawnTop - rowBottom, size.x, size.y);
        };
        for (const char* name : {"ExitDoor", "CottonCandy", "Hammer", "AirHockey"}) {
            CameraMovement::SetPosition(Object::Find(name)->Position().x, true);
            RunFrames(2);
            expectBelow(name, top(name), "");
        }
        ToyBase& cart = The<CottonCandyMachine>();
        Seat(cart, Adult(0));
        float highest = 0;
        for (int frame = 0; cart.IsEquipped() && frame < 6 * 60; ++frame) {
            highest = std::max(highest, top("CottonCandy"));
            RunFrames();
        }
        expectBelow("CottonCandy", highest, " making a candy");
    }
}

// However the room is scrolled, at every shape, no machine draws any of itself under the care items in the bottom
// corner, with both trays out for a newborn and a grown creature: the air hockey at the front stands above them too.
TEST_F(ArcadeTest, WhereverTheRoomIsScrolledNoMachineLiesUnderTheCareItems) {
    NeedWindow();
    for (const Vec2& size : LAYOUT_SHAPES) {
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

// Going from the playroom into the arcade, at every shape, the arrows at the sides stay just where they were: a child
// who holds one to scroll finds it in the same place in both rooms.
TEST_F(ArcadeTest, TheArrowsStandWhereThePlayroomsDoAtEveryShape) {
    for (const Vec2& size : LAYOUT_SHAPES) {
        Screen::SetSize(size.x, size.y);
        std::map<std::string_view, Rect> inTheRoom;
        for (const Scenes scene : {Scenes::Room, Scenes::ArcadeRoom}) {
            Enter(scene, {{"BackstageVisited", "1"}});
            RunSeconds(1);
            for (const std::string_view name : {"LeftArrow", "RightArrow"}) {
                const Rect arrow = Handle(Object::Find(name))->RequireComponent<RectTransform>().ScreenRect();
                if (scene == Scenes::Room) {
                    inTheRoom[name] = arrow;
                    continue;
                }
                EXPECT_NEAR(arrow.min.x, inTheRoom[name].min.x, 0.5f) << name << " at " << size.x << "x" << size.y;
                EXPECT_NEAR(arrow.min.y, inTheRoom[name].min.y, 0.5f) << name << " at " << size.x << "x" << size.y;
            }
        }
    }
}

// The arcade opens at its left end, where the left arrow has nowhere to lead: it is not seen, nor stops a touch, even
// as the room comes in, while the right one shows.
TEST_F(ArcadeTest, AsTheRoomOpensAtItsLeftEndOnlyTheRightArrowShows) {
    Enter(Scenes::ArcadeRoom, {{"BackstageVisited", "1"}});
    const auto& left = Object::Find("LeftArrow")->RequireComponent<CanvasGroup>();
    const auto& right = Object::Find("RightArrow")->RequireComponent<CanvasGroup>();
    for (int frame = 0; frame < 30; ++frame) {
        EXPECT_EQ(left.alpha, 0) << "frame " << frame;
        EXPECT_FALSE(left.blocksRaycasts) << "frame " << frame;
        EXPECT_EQ(right.alpha, 1) << "frame " << frame;
        RunFrames();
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
    const std::array shapes{Vec2(1024, 768), Vec2(1152, 720), Vec2(1280, 720),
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
    const std::array shapes{Vec2(1024, 768), Vec2(1080, 720), Vec2(1280, 800),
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

// Creatures whose saved places lie beyond the arcade's walls, as the wider main room left them, come in at the walls:
// as the room opens, at every shape, each of them, of every body, is seen whole or not at all, never cut by the
// screen's edge.
TEST_F(ArcadeTest, WhoeverComesInAtAWallIsSeenWholeOrNotAtAllAsTheRoomOpens) {
    const std::vector<UnicornTypes> kinds = AllKinds();
    SaveKeys keys{{"BackstageVisited", "1"}};
    int id = 0;
    for (const UnicornCategory body : ADULT_BODIES)
        for (const float x : {-40.f, 40.f}) {
            const auto kind = std::ranges::find_if(kinds, [&](UnicornTypes each) {
                return AnimalData::GetUnicornCategoryFromUnicornType(each) == body && !keys.contains(KindKey(each));
            });
            keys[KindKey(*kind)] = "3";
            keys[KindKey(*kind, "Number")] = std::to_string(id++);
            keys[KindKey(*kind, "x")] = std::to_string(x);
            keys[KindKey(*kind, "z")] = "0";
        }
    keys["AnimalId"] = std::to_string(id);
    for (const Vec2& size : LAYOUT_SHAPES) {
        Screen::SetSize(size.x, size.y);
        Enter(Scenes::ArcadeRoom, keys);
        RunSeconds(1);
        ASSERT_EQ(AnimalController::Animals().size(), static_cast<size_t>(id));
        for (const BaseAnimalBehaviour* animal : AnimalController::Animals()) {
            const Rect drawn = DrawnOnScreen(animal->animController->Owner());
            const bool whole = drawn.min.x >= 0 && drawn.max.x <= size.x;
            const bool unseen = drawn.max.x <= 0 || drawn.min.x >= size.x;
            EXPECT_TRUE(whole || unseen) << EnumName(animal->Kind()) << " drawn from " << drawn.min.x << " to "
                                         << drawn.max.x << " at " << size.x << "x" << size.y;
        }
    }
}

// Creatures whose saved places lie beyond the arcade's walls, four beyond each and at mixed depths, come in each to a
// place of its own as the room opens, at every shape: inside the walls and the depth limits, and none within a body's
// width of another with its feet within a body's height of the other's on the screen, where one would stand in the
// other, nor of where the creature coming through the door lands.
TEST_F(ArcadeTest, WhoeverComesInFromBeyondTheWallsStandsApart) {
    constexpr float BODY_WIDTH = 2;
    constexpr float BODY_HEIGHT = 2;
    SaveKeys keys = Adults(9);
    for (int id = 0; id < 8; ++id) {
        keys[KindKey(AllKinds()[id], "x")] = id % 2 == 0 ? "-40" : "40";
        keys[KindKey(AllKinds()[id], "z")] = std::array{"-1.5", "0", "1.2"}[id % 3];
    }
    const UnicornTypes visitor = AllKinds()[8];
    for (const Vec2& size : LAYOUT_SHAPES) {
        Screen::SetSize(size.x, size.y);
        RoomEntrance::SelectEntranceAnimal({visitor, AnimalData::GetUnicornCategoryFromUnicornType(visitor)});
        Enter(Scenes::ArcadeRoom, keys);
        ASSERT_EQ(AnimalController::Animals().size(), 9u);
        const std::string shape = fmt::format("at {}x{}", size.x, size.y);
        const float left = Object::Find("LeftWall")->Position().x, right = Object::Find("RightWall")->Position().x;
        std::vector<Vec3> places{Object::Find("ExitDoor")->RequireComponent<ArcadeRoomExit>().LandingPos()};
        for (const BaseAnimalBehaviour* animal : AnimalController::Animals()) {
            if (animal->Kind() == visitor) continue;
            const Vec3 at = animal->Position();
            EXPECT_TRUE(at.x > left && at.x < right) << EnumName(animal->Kind()) << " at x " << at.x << " " << shape;
            EXPECT_LE(at.z, BaseRoomController::ApplyPosRestrictions(at).z) << EnumName(animal->Kind()) << " " << shape;
            EXPECT_GE(at.z, RoomRestrictions::MIN_Z()) << EnumName(animal->Kind()) << " " << shape;
            for (const Vec3& other : places)
                EXPECT_FALSE(std::abs(other.x - at.x) < BODY_WIDTH &&
                             std::abs(RoomRestrictions::GetYFromZ(other.z) - RoomRestrictions::GetYFromZ(at.z)) <
                                 BODY_HEIGHT)
                    << EnumName(animal->Kind()) << " at " << at.x << ", " << at.z << " and another at " << other.x
                    << ", " << other.z << " " << shape;
            places.push_back(at);
        }
    }
}

// With more eggs than the arcade has slots for, so that every slot is filled, each egg the arcade lays, at every shape,
// is seen whole with the view brought to it, none beyond the walls where no finger could crack it.
TEST_F(ArcadeTest, EveryEggIsSeenWholeWithTheViewBroughtToIt) {
    constexpr int EGGS = 38;
    const SaveKeys keys = Owned(FirstKinds(EGGS), Stage::Egg, {{"BackstageVisited", "1"}});
    for (const Vec2& size : LAYOUT_SHAPES) {
        Screen::SetSize(size.x, size.y);
        Enter(Scenes::ArcadeRoom, keys);
        RunSeconds(1);
        ASSERT_EQ(AnimalController::TotalBabyCount(), EGGS);
        for (const BaseBabyBehaviour* egg : AnimalController::BabyAnimals()) {
            CameraMovement::SetPosition(egg->Position().x, true);
            RunFrames(2);
            const Rect drawn = DrawnOnScreen(egg->Owner());
            EXPECT_TRUE(!drawn.IsEmpty() && drawn.min.x >= 0 && drawn.max.x <= size.x)
                << "an egg at x " << egg->Position().x << " drawn from " << drawn.min.x << " to " << drawn.max.x
                << " at " << size.x << "x" << size.y;
        }
    }
}

// With every kind an egg, the last laid as the arcade's present, every egg stands an egg's room (1) or more inside the
// walls, entered at any shape and seen at every shape: the places beyond them or too near one are passed over, and the
// present stands at its own.
TEST_F(ArcadeTest, EveryEggStandsClearOfTheWallsAtEveryShape) {
    const std::vector<UnicornTypes> kinds = AllKinds();
    const int laid = static_cast<int>(kinds.size()) - 1;
    // The present is not the player's yet at each entry, which begins the game afresh.
    const SaveKeys keys =
        Owned(FirstKinds(laid), Stage::Egg, {{"BackstageVisited", "1"}, {KindKey(kinds.back()), "-1"}});
    for (const Vec2& entered : LAYOUT_SHAPES) {
        Restart();
        Screen::SetSize(entered.x, entered.y);
        Enter(Scenes::ArcadeRoom, keys);
        AnimalController::SpawnAnimal(kinds.back(), true, AnimalController::PRESENT_SLOT, true);
        RunFrames(2);
        ASSERT_EQ(AnimalController::TotalBabyCount(), laid + 1);
        const auto babies = AnimalController::BabyAnimals();
        const auto present = std::ranges::find(babies, kinds.back(), &BaseBabyBehaviour::Kind);
        ASSERT_NE(present, babies.end());
        EXPECT_EQ((*present)->Position().x,
                  AnimalController::GetSpecialSpawnPosition(AnimalController::PRESENT_SLOT).x);
        for (const Vec2& seen : LAYOUT_SHAPES) {
            Screen::SetSize(seen.x, seen.y);
            RunFrames(2);
            ExpectEveryEggInsideTheWalls(
                fmt::format("entered at {}x{} and seen at {}x{}", entered.x, entered.y, seen.x, seen.y));
        }
    }
}

// Were the arcade to widen with the screen, as the playroom does, a wide screen would lay no egg where a narrower one
// has the walls: entered wide and then narrowed, every egg still stands its room inside them.
TEST_F(ArcadeTest, AWideningArcadeLaysEggsOnlyWhereTheNarrowestScreenHasRoomForThem) {
    std::ifstream file(SourceDir() / "content/room/arcade.scene.yaml");
    std::string scene{std::istreambuf_iterator<char>(file), {}};
    scene.replace(scene.find("roomType: Arcade"), 16, "roomType: Arcade\n        widensWithScreen: true");
    WriteContent("room/arcade.scene.yaml", scene);
    Screen::SetSize(1680, 720);
    Enter(Scenes::ArcadeRoom, Owned(AllKinds(), Stage::Egg, {{"BackstageVisited", "1"}}));
    RunFrames(2);
    Screen::SetSize(1024, 768);
    RunFrames(2);
    ExpectEveryEggInsideTheWalls("laid at 1680x720 and seen at 1024x768");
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

// Wherever a machine would hide a third or more of a creature standing behind it, from the machine back to the far end
// of the floor that creatures walk to, no creature rests: one that stops there walks on. And one whose saved place lies
// there, as the main room left it, comes into the arcade in front of the machine instead.
TEST_F(ArcadeTest, NoCreatureRestsOrAppearsWhereAMachineHidesIt) {
    NeedWindow();
    Screen::SetSize(320, 180);
    Enter(Scenes::ArcadeRoom,
          With(Adults(1),
               {{"HammerToy_u", "1"}, {"CottonCandyMachine_u", "1"}, {"AirHockey_u", "1"}, {"Karaoke_u", "1"}}));
    RunSeconds(1);
    BaseAnimalBehaviour& animal = Adult();
    Object& body = animal.animController->Owner();
    int hidden = 0;
    for (const char* name : {"CottonCandy", "Hammer", "AirHockey", "Karaoke"}) {
        Object& machine = *Object::Find(name);
        CameraMovement::SetPosition(machine.Position().x, true);
        RunFrames(2);
        const Rect drawn = DrawnInTheWorld(machine);
        for (float x = drawn.min.x - 0.5f; x <= drawn.max.x + 0.5f; x += 1)
            for (float z = machine.Position().z + 0.25f; z <= 1.5f; z += 0.5f) {
                animal.SetPosition(Floor(x, z));
                animal.SetState(AnimalState::Waiting);
                RunFrames(2);
                // Whether the machine hides a third or more of what the creature shows.
                if (!DrawnInTheWorld(body).Overlaps(drawn)) continue;
                const int shown = PixelsShownOf(body);
                machine.SetActive(false);
                const int whole = PixelsShownOf(body);
                machine.SetActive(true);
                if (shown * 3 >= whole * 2) continue;
                ++hidden;
                for (int frame = 0; frame < 30 && animal.State() == AnimalState::Waiting; ++frame) RunFrames();
                EXPECT_NE(animal.State(), AnimalState::Waiting)
                    << "resting behind " << name << " at x " << x << ", z " << z;
                EXPECT_LT(BaseRoomController::ApplyPosRestrictions(Floor(x, z)).z, machine.Position().z)
                    << "come in behind " << name << " from x " << x << ", z " << z;
            }
    }
    EXPECT_GT(hidden, 0);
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
