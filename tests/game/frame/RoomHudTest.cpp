#include <map>
#include <tuple>

#include "engine/input/Pointers.h"
#include "engine/physics/plane/Collider2D.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/ui/RectTransform.h"
#include "game/creatures/adults/BaseAnimalBehaviour.h"
#include "game/creatures/animation/adult/UnicornAnimations.h"
#include "game/creatures/fairy/FairyGirlBehaviour.h"
#include "game/creatures/roster/AnimalController.h"
#include "game/economy/gifts/GiftBannerController.h"
#include "game/economy/seasons/Decorations.h"
#include "game/economy/seasons/SnowGlobe.h"
#include "game/economy/tunes/CollectableTune.h"
#include "game/economy/tunes/CollectableTunesController.h"
#include "game/frame/camera/CameraMovement.h"
#include "game/frame/rooms/RoomRestrictions.h"
#include "game/frame/rooms/World.h"
#include "game/room/toys/ToyBase.h"
#include "game/room/toys/loose/LavaLampToy.h"
#include "game/ui/popups/PopupsManager.h"
#include "tests/support/GameTest.h"

namespace tests {
namespace {

using RoomStartTest = GameTest;

// A screen narrower than 16:10 sees more above a room, and the gift button in the top row stands over the wall's top:
// clear of the arcade door where a coin gift opens the room at the door's side, of the hammer at the arcade's right
// end, and of the snow globe.
TEST_F(RoomStartTest, OnANarrowScreenTheGiftButtonLeavesWhatStandsInTheRoomInSight) {
    Screen::SetSize(1024, 768);
    const auto expectClear = [](std::string_view name, std::string_view where) {
        const Rect gift = Handle(Object::Find("FreeGiftButton"))->RequireComponent<RectTransform>().ScreenRect();
        const Rect drawn = DrawnOnScreen(*Handle(Object::Find(name)));
        ASSERT_TRUE(drawn.Overlaps(Rect{Vec2(0), Vec2(1024, 768)})) << name << " is out of sight " << where;
        EXPECT_FALSE(drawn.Overlaps(gift)) << name << " lies under the gift button " << where;
    };
    // A daily coin gift lies in x -11..-4, and the room opens with the view's middle on it.
    Enter(Scenes::Room, {{"GamesUnlocked", "1"}});
    RunSeconds(1);
    CameraMovement::SetPosition(-11, true);
    RunFrames(2);
    expectClear("ArcadeDoor", "where a coin gift opens the room");

    Enter(Scenes::ArcadeRoom, {{"BackstageVisited", "1"}});
    RunSeconds(1);
    CameraMovement::SetPosition(1000, true);
    RunFrames(2);
    expectClear("Hammer", "at the arcade's right end");

    // Christmas's snow globe makes room for it there, and keeps clear of the tree's star.
    Settings::Override("event_theme=Christmas");
    Enter(Scenes::Room, {{"GamesUnlocked", "1"}});
    RunSeconds(2);
    const Rect globe = Handle(Object::Find("SnowGlobe"))->RequireComponent<RectTransform>().ScreenRect();
    for (const std::string_view name : {"FreeGiftButton", "CoinsBar", "GamesButton"})
        EXPECT_FALSE(globe.Overlaps(Handle(Object::Find(name))->RequireComponent<RectTransform>().ScreenRect()))
            << "the snow globe hangs over " << name;
}

// In the arcade the globe must not hang over the door home, which stands at the left as the arcade opens.
TEST_F(RoomStartTest, TheArcadesSnowGlobeLeavesTheWayHomeInSight) {
    Settings::Override("event_theme=Christmas");
    for (const Vec2& size : SCREEN_SHAPES) {
        Screen::SetSize(size.x, size.y);
        Enter(Scenes::ArcadeRoom, {{"BackstageVisited", "1"}});
        RunSeconds(2);
        EXPECT_FALSE(DrawnOnScreen(*Handle(Object::Find("ExitDoor")))
                         .Overlaps(Handle(Object::Find("SnowGlobe"))->RequireComponent<RectTransform>().ScreenRect()))
            << "at " << size.x << "x" << size.y;
    }
}

// The gift's banner and the snow globe share the top row of either room at every shape from 5:4 to 21:9: neither hides
// the other, and a tap on the banner opens the gift. Both are measured at their largest, as they pulse; the globe also
// keeps clear of the buttons on either side of it and of the games button's badge. It has a place of its own, the same
// at every shape: halfway between the banner and the badge, as far from each as the row's buttons stand apart at the
// least, and its hit area reaches past it as theirs do. Out of season there is no globe to make room for, and the
// banner keeps its full size at every shape.
TEST_F(RoomStartTest, TheGiftsBannerAndTheSnowGlobeShareTheTopRowAtEveryShape) {
    const std::pair<Scenes, SaveKeys> rooms[] = {{Scenes::Room, {{"GamesUnlocked", "1"}}},
                                                 {Scenes::ArcadeRoom, {{"BackstageVisited", "1"}}}};
    const Vec2 shapes[] = {Vec2(1280, 1024), Vec2(1024, 768), Vec2(1152, 720), Vec2(1280, 800),
                           Vec2(1024, 600),  Vec2(1280, 720), Vec2(1680, 720), Vec2(2400, 1080)};
    const auto largest = [](Object& pulsing, float pulse) {
        pulsing.SetLocalScale(pulse);
        pulsing.SetLocalAngles(Vec3(0));
        return pulsing.RequireComponent<RectTransform>().ScreenRect();
    };
    const auto bannerSize = [] {
        return The<FreeSlotUnclaimedNotification>().Owner().RequireComponent<RectTransform>().Size();
    };

    std::map<float, Vec2> fullSizes;
    for (const auto& [room, keys] : rooms) {
        for (const Vec2& size : shapes) {
            Screen::SetSize(size.x, size.y);
            Enter(room, keys);
            RunSeconds(2);
            ASSERT_FALSE(Object::Find("SnowGlobe"));
            fullSizes[size.x / size.y] = bannerSize();
        }
    }
    for (const auto& [aspect, size] : fullSizes)
        EXPECT_EQ(size, fullSizes.rbegin()->second)
            << "the banner shrinks with no globe beside it at aspect " << aspect;

    Settings::Override("event_theme=Christmas");
    for (const auto& [room, keys] : rooms) {
        for (const Vec2& size : shapes) {
            // No late news of a new shape may place the banner again once the globe is there: the globe's arrival must.
            EnterAtShape(size, room, keys, 2);
            const Rect globe = largest(The<SnowGlobe>().Owner(), 1.1f);
            const Rect banner = largest(The<FreeSlotUnclaimedNotification>().Owner(), 1.1f);
            const std::string where = fmt::format("in {} at {}x{}", EnumName(room), size.x, size.y);
            const Rect screen{Vec2(0), size};
            EXPECT_TRUE(screen.Contains(globe.min) && screen.Contains(globe.max)) << "the snow globe is cut " << where;
            EXPECT_FALSE(globe.Overlaps(banner)) << "the banner hides the snow globe " << where;
            Object* const games = Object::Find("GamesButton");
            ASSERT_NE(games, nullptr);
            const std::pair<std::string_view, Rect> neighbours[] = {
                {"FreeGiftButton",
                 Handle(Object::Find("FreeGiftButton"))->RequireComponent<RectTransform>().ScreenRect()},
                {"GamesButton", games->RequireComponent<RectTransform>().ScreenRect()},
                // The badge shows when there is a new game, pulsing up to 1.12 times its size.
                {"GamesBadge", largest(*games->FindChild("GamesBadge"), 1.12f)}};
            for (const auto& [name, rect] : neighbours)
                EXPECT_FALSE(globe.Overlaps(rect)) << "the snow globe hangs over " << name << " " << where;
            const float spacing =
                Handle(Object::Find("ShopButton"))->RequireComponent<RectTransform>().ScreenRect().min.x -
                neighbours[1].second.max.x;
            const float fromBanner = globe.min.x - std::max(banner.max.x, neighbours[0].second.max.x);
            const float fromBadge = neighbours[2].second.min.x - globe.max.x;
            EXPECT_GE(std::min(fromBanner, fromBadge), spacing)
                << "the snow globe stands " << fromBanner << " px from the banner and " << fromBadge
                << " px from the badge, the buttons " << spacing << " px apart, " << where;
            EXPECT_NEAR(fromBanner, fromBadge, 1)
                << "the snow globe is not halfway from the banner to the badge " << where;
            // A finger that lands just beside it, towards the banner, still taps it, as it would a button.
            Object& owner = The<SnowGlobe>().Owner();
            const Rect resting = largest(owner, 1);
            const Object* const hit = Pointers::Raycast({resting.min.x - 4, resting.Center().y}).object.Get();
            EXPECT_TRUE(hit && hit->IsInside(owner)) << "a tap beside the snow globe misses " << where;
        }
    }
}

// A Christmas lantern hangs on a short cord from a bow pinned to the wall. As each room opens, for a new player
// greeted by the fairy too, and at both ends of each, the whole of it, bow and all, hangs clear of the HUD: none may
// seem to hang from a button. Nor may one hang out of sight behind the arcade's door, the matching machine beside it or
// the cuckoo clock.
TEST_F(RoomStartTest, TheLanternsHangClearOfTheHud) {
    NeedWindow();
    Settings::Override("event_theme=Christmas");
    const SaveKeys returning{
        {"GamesUnlocked", "1"}, {"fairy_girl_spawned", "1"}, {"TunesRemaining", "4"}, {"MatchingMachine", "0"}};
    SaveKeys withTheMachine = returning;
    withTheMachine["MatchingMachine"] = "1";
    const std::tuple<std::string_view, Scenes, SaveKeys> rooms[] = {
        {"the main room", Scenes::Room, returning},
        {"a new player's main room", Scenes::Room, {}},
        {"the main room with the matching machine", Scenes::Room, withTheMachine},
        {"the arcade", Scenes::ArcadeRoom, {{"BackstageVisited", "1"}, {"TunesRemaining", "4"}}}};
    // Narrower than 16:10 the view takes in more above the room, so the lanterns hang the lower on the screen the
    // narrower it is, and highest from 16:10 on.
    for (const Vec2& size :
         {Vec2(1024, 768), Vec2(1080, 720), Vec2(1152, 720), Vec2(1280, 800), Vec2(1280, 720), Vec2(1680, 720)}) {
        Screen::SetSize(size.x, size.y);
        for (const auto& [where, scene, keys] : rooms) {
            for (const float end : {0.f, -1.f, 1.f}) {
                if (keys.empty() && end != 0) continue;
                Enter(scene, keys);
                // A new player is greeted first, and the view stays where the greeting leaves it.
                RunSeconds(keys.empty() ? 8 : 2);
                if (end != 0) CameraMovement::SetPosition(end * 1000, true);
                RunFrames(2);
                // Nor does one hang up in the top row between two of its buttons, as if hung from them.
                float rowBottom = size.y;
                for (const std::string_view name :
                     {"CoinsBar", "FreeGiftButton", "SnowGlobe", "GamesButton", "ShopButton", "BackButton"})
                    if (const Object* hud = Object::Find(name))
                        rowBottom = std::min(rowBottom, hud->RequireComponent<RectTransform>().ScreenRect().min.y);
                for (Lantern* lantern : Object::FindComponents<Lantern>()) {
                    const Rect drawn = lantern->Owner().RequireComponent<Drawable>().ScreenBounds();
                    if (drawn.Overlaps(Rect{Vec2(0), size}))
                        EXPECT_LT(drawn.max.y, rowBottom)
                            << "a lantern at x " << lantern->Owner().Position().x << " in " << where
                            << " hangs up in the top row at " << size.x << "x" << size.y << ", end " << end;
                    for (const std::string_view name : {"CoinsBar", "TunesBar", "FreeGiftButton", "SnowGlobe",
                                                        "GamesButton", "ShopButton", "BackButton"})
                        if (const Object* hud = Object::Find(name))
                            EXPECT_FALSE(drawn.Overlaps(hud->RequireComponent<RectTransform>().ScreenRect()))
                                << "a lantern at x " << lantern->Owner().Position().x << " in " << where
                                << " hangs from " << name << " at " << size.x << "x" << size.y << ", end " << end;
                    // Nor does the room's own furniture hide it or hang in it: the arcade's door and the machine
                    // stand before the wall, and the clock hangs on it.
                    for (const std::string_view name : {"ArcadeDoor", "MatchingMachine", "Clock"})
                        if (Object* thing = Object::Find(name); thing && drawn.Overlaps(DrawnOnScreen(*thing)))
                            EXPECT_EQ(PixelsDrawnByBoth(lantern->Owner(), *thing), 0)
                                << "a lantern at x " << lantern->Owner().Position().x << " in " << where
                                << " hangs behind or on the " << name << " at " << size.x << "x" << size.y << ", end "
                                << end;
                }
            }
        }
    }
}

// Under the dim, a button of the HUD beside a popup's close button would read as a second way out, or the same one
// twice: at every shape and in either room, each popup's close button stands clear of the HUD's buttons. It keeps to
// its popup's top right corner wherever the HUD leaves it room there, and else comes just as far down the popup's side
// as it must, from the first frame of the popup's scaling in. Whatever the popup holds is drawn under it.
TEST_F(RoomStartTest, EveryPopupsCloseButtonStandsClearOfTheHud) {
    NeedWindow();
    const std::pair<Scenes, SaveKeys> rooms[] = {{Scenes::Room, {{"GamesUnlocked", "1"}}},
                                                 {Scenes::ArcadeRoom, {{"BackstageVisited", "1"}}}};
    const Vec2 shapes[] = {Vec2(1280, 1024), Vec2(1024, 768), Vec2(1152, 720), Vec2(1280, 800),
                           Vec2(1366, 768),  Vec2(1280, 720), Vec2(1680, 720), Vec2(2400, 1080)};
    // Where the button is placed in its popup.
    const Vec2 corner(-50, -50);
    for (const auto& [room, keys] : rooms) {
        for (const Vec2& size : shapes) {
            EnterAtShape(size, room, keys, 1);
            std::vector<Rect> hud;
            for (const std::string_view name :
                 {"CoinsBar", "TunesBar", "FreeGiftButton", "GamesButton", "ShopButton", "BackButton"})
                if (const Object* button = Object::Find(name))
                    hud.push_back(button->RequireComponent<RectTransform>().ScreenRect());
            ASSERT_GE(hud.size(), 5u);
            int shown = 0;
            for (const auto& [kind, name] : ENUM_MEMBERS<Popups>) {
                PopupController* const popup = PopupsManager::GetPopup(kind);
                if (!popup) continue;
                PopupsManager::ShowPopup(kind);
                RunFrames();
                Object* const close = popup->Owner().FindChild("CloseButton");
                if (!close || !close->IsActive()) {
                    PopupsManager::CloseActivePopup();
                    continue;
                }
                ++shown;
                const std::string where =
                    fmt::format("the {}'s in {} at {}x{}", popup->Owner().Name(), EnumName(room), size.x, size.y);
                const RectTransform& placed = close->RequireComponent<RectTransform>();
                const Vec2 scalingIn = placed.AnchoredPosition();
                RunSeconds(1);
                EXPECT_EQ(placed.AnchoredPosition(), scalingIn) << where << " moves once the popup has scaled in";
                EXPECT_EQ(placed.AnchoredPosition().x, corner.x) << where;
                const Rect button = DrawnOnScreen(*close);
                float lowestAbove = -UNLIMITED;
                for (const Rect& other : hud) {
                    EXPECT_FALSE(button.Overlaps(other))
                        << where
                        << fmt::format(" stands over the HUD's button at {:.0f},{:.0f}", other.Center().x,
                                       size.y - other.Center().y);
                    if (other.min.x < button.max.x && other.max.x > button.min.x)
                        lowestAbove = std::max(lowestAbove, other.min.y);
                }
                // As high as the HUD lets it: in the corner, or within a few pixels of the button above it.
                if (placed.AnchoredPosition().y != corner.y)
                    EXPECT_LT(lowestAbove - button.max.y, 12) << where << " comes further down than it must";
                // Nothing of the popup hides any of it: where it is drawn, the screen is the same with or without the
                // rest of the popup, but for the blending at its rim.
                if (size == Vec2(1280, 720)) {
                    std::vector<Object*> contents;
                    for (Object* child : popup->Owner().Children())
                        if (child != close && child->IsActive()) contents.push_back(child);
                    const Image seen = Renderer::Screenshot();
                    for (Object* child : contents) child->SetActive(false);
                    const Image alone = Renderer::Screenshot();
                    const Image bare = ScreenWithout({close});
                    for (Object* child : contents) child->SetActive(true);
                    const auto [drawn, hidden] = PixelsThatDiffer(alone, bare, seen, alone);
                    EXPECT_LT(hidden, drawn / 10) << where << " is partly hidden by what its popup holds";
                }
                PopupsManager::CloseActivePopup();
                RunFrames();
            }
            EXPECT_GE(shown, 6) << EnumName(room) << " at " << size.x << "x" << size.y;
        }
    }
}

// The room scrolls under the HUD's top row, so a toy's face that rose into it would sooner or later stand behind one of
// its buttons: every toy's face stays below the row at every shape, as the toy plays through its idle motion. Most
// faces are a puppet's eyes and mouth; a few are printed on a piece of the toy. The tall toys of the back row keep the
// whole of their pictures below it, the slide's canopy and star, the ball pit's dome, the pit slide's flag and the
// slingshot's stars too.
TEST_F(RoomStartTest, EveryToysFaceStaysBelowTheHudsTopRow) {
    static constexpr std::string_view PRINTED_FACES[] = {"Swing/Looks/Star"};
    static constexpr std::string_view WHOLLY_BELOW[] = {"Slide/Looks",    "Swing/Looks",   "Bathtub/Looks",
                                                        "Piano/Looks",    "BallPit/Looks", "PitSlide/Looks",
                                                        "Slingshot/Looks"};
    const SaveKeys allToys = EveryToy({{"GamesUnlocked", "1"}});
    for (const Vec2& size : LAYOUT_SHAPES) {
        Screen::SetSize(size.x, size.y);
        Enter(Scenes::Room, allToys);
        RunSeconds(1);
        float rowBottom = size.y;
        for (const std::string_view name : {"CoinsBar", "FreeGiftButton", "GamesButton", "ShopButton", "BackButton"})
            rowBottom =
                std::min(rowBottom, Handle(Object::Find(name))->RequireComponent<RectTransform>().ScreenRect().min.y);
        std::vector<std::pair<std::string, std::function<Rect()>>> faces;
        for (const ToyBase* toy : Object::FindComponents<ToyBase>())
            faces.emplace_back(toy->Owner().Path(), [toy] { return toy->FaceBounds(); });
        faces.emplace_back("LavaLamp", [] { return The<LavaLampToy>().FaceBounds(); });
        for (const std::string_view path : PRINTED_FACES) {
            const Object* piece =
                Object::Find(path.substr(0, path.find('/')))->FindDescendant(path.substr(path.rfind('/') + 1));
            ASSERT_NE(piece, nullptr) << path;
            faces.emplace_back(std::string(path), [piece] { return DrawnInTheWorld(*piece); });
        }
        for (const std::string_view path : WHOLLY_BELOW) {
            const Object* looks =
                Object::Find(path.substr(0, path.find('/')))->FindChild(path.substr(path.find('/') + 1));
            ASSERT_NE(looks, nullptr) << path;
            faces.emplace_back(std::string(path), [looks] { return DrawnInTheWorld(*looks); });
        }
        ASSERT_GT(faces.size(), 15u);
        for (const auto& [name, face] : faces) {
            const Object& toy = Handle(Object::Find(name.substr(0, name.find('/'))))->Root();
            CameraMovement::SetPosition(toy.Position().x, true);
            for (int frame = 0; frame < 90; frame += 10) {
                RunFrames(10);
                const Rect inTheWorld = face();
                if (inTheWorld.IsEmpty()) continue;
                const Rect drawn = Camera::Main()->WorldToScreenTransform() * inTheWorld;
                EXPECT_LT(drawn.max.y, rowBottom) << fmt::format("{}'s face rises {:.0f} px into the top row at {}x{}",
                                                                 name, drawn.max.y - rowBottom, size.x, size.y);
            }
        }
    }
}

// A creature jumps on to a toy along an arc that rises a hop above the line from where it is to the seat, and sits
// there with its face below the HUD's top row through the first second of its stay, however tall it is: the seats stand
// low enough. From the floor in front, where a creature runs into the toy or is let go, the arc keeps its face below
// the row all the way up; dropped on the middle of the toy, however high that is, it keeps every bit of the creature,
// horn and all, on the screen. From 16:10 on the view takes in the least above the room, so its seats stand highest on
// the screen there.
TEST_F(RoomStartTest, NoCreaturesJumpOnToAToyOrSeatOnItRisesIntoTheHudsTopRowOrOffTheScreen) {
    SaveKeys keys = EveryToy({{"AnimalId", "3"}, {"GamesUnlocked", "1"}, {"BackstageVisited", "1"}});
    for (const char* machine : {"HammerToy_u", "CottonCandyMachine_u", "AirHockey_u", "Karaoke_u"}) keys[machine] = "1";
    for (int id = 0;
         const UnicornTypes kind : {UnicornTypes::SmallBlue, UnicornTypes::TallRainbow, UnicornTypes::DedozevAngel}) {
        keys[std::string(EnumName(kind))] = "3";
        keys[fmt::format("{}Number", EnumName(kind))] = std::to_string(id++);
    }
    for (const Vec2& size : {Vec2(1280, 720), Vec2(1280, 800)}) {
        Screen::SetSize(size.x, size.y);
        for (const Scenes room : {Scenes::Room, Scenes::ArcadeRoom}) {
            Enter(room, keys);
            RunSeconds(1);
            float rowBottom = size.y;
            for (const std::string_view name : {"CoinsBar", "GamesButton", "ShopButton", "BackButton"})
                rowBottom = std::min(rowBottom,
                                     Handle(Object::Find(name))->RequireComponent<RectTransform>().ScreenRect().min.y);
            const std::vector<BaseAnimalBehaviour*> animals = AnimalController::Animals();
            ASSERT_EQ(animals.size(), 3u);
            for (BaseAnimalBehaviour* animal : animals) animal->TakeManualControl();
            int jumps = 0;
            for (ToyBase* toy : Object::FindComponents<ToyBase>()) {
                if (toy->State() != ToyState::Empty) continue;
                CameraMovement::SetPosition(toy->Owner().Position().x, true);
                const Vec3 seat = toy->toySnapPosition->Position();
                // A held creature hangs half a unit below the finger, no deeper than the middle of the floor.
                const Vec2 middle = toy->hoverFeedback->Owner().RequireComponent<Collider2D>().Bounds().Center();
                const float held = middle.y - 0.5f;
                const float heldDepth = std::min(RoomRestrictions::GetZFromY(held),
                                                 (RoomRestrictions::MIN_Z() + RoomRestrictions::MAX_Z) / 2);
                const std::pair<bool, Vec3> starts[] = {{false, {seat.x, RoomRestrictions::GetYFromZ(-1), -1}},
                                                        {true, {middle.x, held, heldDepth}}};
                for (BaseAnimalBehaviour* animal : animals) {
                    Rig& puppet = animal->animController->Owner().RequireComponent<Rig>();
                    for (const auto& [dropped, start] : starts) {
                        animal->coolDownTimer->Reset();
                        animal->SetPosition(start);
                        // Brought from out of sight, its puppet counts as hidden until a frame has seen it, and a
                        // hidden creature's jump ends at once.
                        RunFrames(3);
                        if (!toy->EquipToy(animal)) continue;
                        ++jumps;
                        float face = 0;
                        float top = 0;
                        int frames = 0;
                        for (; frames < 180 && toy->State() == ToyState::Equipping; ++frames) {
                            RunFrames();
                            face = std::max(face, FaceOnScreen(puppet).max.y);
                            top = std::max(top, puppet.ScreenBounds().max.y);
                        }
                        const std::string jump =
                            fmt::format("{}'s jump {} on to {} at {}x{}", animal->Owner().Name(),
                                        dropped ? "dropped" : "from the floor", toy->Owner().Path(), size.x, size.y);
                        EXPECT_GT(frames, 10) << jump << " ends before it is seen";
                        EXPECT_LT(top, size.y) << jump << " leaves the screen by " << top - size.y << " px";
                        if (!dropped)
                            EXPECT_LE(face, rowBottom)
                                << jump << " lifts its face " << face - rowBottom << " px into the top row";
                        float seated = 0;
                        for (int frame = 0; frame < 60 && toy->State() == ToyState::Equipped; ++frame) {
                            RunFrames();
                            seated = std::max(seated, FaceOnScreen(puppet).max.y);
                        }
                        EXPECT_LE(seated, rowBottom)
                            << jump << " seats its face " << seated - rowBottom << " px in the top row";
                        toy->TakeOut();
                        RunFrames();
                    }
                }
            }
            EXPECT_GT(jumps, 20) << EnumName(room);
        }
    }
}

// A narrow screen sees more above the arcade, up to y 12 at 5:4: its wall must reach the top of the screen there, with
// no band of bare background above it.
TEST_F(RoomStartTest, TheArcadesWallReachesTheTopOfANarrowScreen) {
    for (const Vec2& size : {Vec2(1024, 768), Vec2(1280, 1024)}) {
        Screen::SetSize(size.x, size.y);
        Enter(Scenes::ArcadeRoom, {{"BackstageVisited", "1"}});
        RunSeconds(1);
        EXPECT_GE(DrawnOnScreen(*Handle(Object::Find("Wall"))).max.y, size.y) << "at " << size.x << "x" << size.y;
    }
}

// The fairy at home on her island, and every face in sight, stand clear of the HUD's buttons as the room opens and in
// every view that a tap on an arrow or a swipe across the screen reaches from there: with every toy out, in a new
// player's room once the fairy has greeted them, and where a daily coin gift opens the room on itself, at either end of
// the stretch where the day's bonus leaves it and between.
TEST_F(RoomStartTest, TheFairyAndEveryFaceStayClearOfTheHudASwipeFromTheFirstView) {
    const SaveKeys allToys = EveryToy({{"GamesUnlocked", "1"}, {"fairy_girl_spawned", "1"}, {"Portal", "1"}});
    const auto coinGiftAt = [](float x) {
        return SaveKeys{
            {"GamesUnlocked", "1"},
            {"fairy_girl_spawned", "1"},
            {"CoinGiftActive", "1"},
            {"GiftList", fmt::format(R"({{"list":[{{"x":{},"z":-3.5,"type":0,"coinAmount":30,"giftIndex":0}}]}})", x)}};
    };
    const std::pair<std::string, SaveKeys> rooms[] = {{"every toy", allToys},
                                                      {"a new player", {}},
                                                      {"a coin gift at -11", coinGiftAt(-11)},
                                                      {"a coin gift at -7.5", coinGiftAt(-7.5f)},
                                                      {"a coin gift at -4", coinGiftAt(-4)}};
    for (const bool christmas : {false, true}) {
        Settings::Override(christmas ? "event_theme=Christmas" : "event_theme=None");
        for (const auto& [who, keys] : rooms) {
            for (const Vec2& size :
                 {Vec2(1024, 768), Vec2(1280, 720), Vec2(1366, 768), Vec2(1680, 720), Vec2(2400, 1080)}) {
                Screen::SetSize(size.x, size.y);
                Enter(Scenes::Room, keys);
                // A new player is greeted first, and the view stays where the greeting leaves it.
                RunSeconds(keys.empty() ? 8 : 2);
                const FairyGirlBehaviour& fairy = The<FairyGirlBehaviour>();
                ASSERT_EQ(fairy.CurrentState(), FairyGirlState::IdleAtHome) << who;
                CameraMovement& camera = *CameraMovement::Instance();
                const float first = camera.Owner().Position().x;
                const float across = 2 * camera.CamHalfWidth();
                std::vector<Rig*> faced;
                for (Rig* rig : Object::FindComponents<Rig>())
                    if (!FaceOnScreen(*rig).IsEmpty()) faced.push_back(rig);
                // A tap holds an arrow for some four frames; a swipe carries the room along by up to the screen's
                // width, so every view in between is reached by one.
                const float tap = 14 * 4 / 60.f;
                std::vector<float> shifts{0, -tap, tap};
                for (float shift = -across; shift <= across + 1e-3f; shift += 0.25f) shifts.push_back(shift);
                for (size_t view = 0; view < shifts.size(); ++view) {
                    const float x = camera.ClampX(first + shifts[view], camera.CamHalfWidth());
                    CameraMovement::SetPosition(x, false);
                    const std::string where = fmt::format("with {} at {}x{}, the view at {}{}", who, size.x, size.y, x,
                                                          christmas ? ", Christmas" : "");
                    // The arrows stand halfway up the sides, where the back row's faces pass as the room scrolls: they
                    // must leave them in sight where the view comes to rest, as it opens and after a tap. Where the
                    // room ends, an arrow has faded away.
                    const bool resting = view < 3;
                    const auto leadsOn = [&](float towards) {
                        return resting && camera.ClampX(x + towards, camera.CamHalfWidth()) == x + towards;
                    };
                    std::vector<std::pair<std::string_view, Rect>> buttons;
                    for (const std::string_view name :
                         {"CoinsBar", "TunesBar", "FreeGiftButton", "SnowGlobe", "GamesButton", "ShopButton",
                          "BackButton", "FoodBox", "BottleTray", "LeftArrow", "RightArrow"}) {
                        if ((name == "LeftArrow" && !leadsOn(-0.2f)) || (name == "RightArrow" && !leadsOn(0.2f)))
                            continue;
                        if (const Object* hud = Object::Find(name))
                            buttons.emplace_back(name, hud->RequireComponent<RectTransform>().ScreenRect());
                    }
                    // Her puppet, that is: the twinkles of her arrival fly up and fade.
                    const Rect her = fairy.Owner().RequireComponent<Drawable>().ScreenBounds();
                    for (const auto& [name, button] : buttons) {
                        EXPECT_FALSE(her.Overlaps(button)) << "the fairy lies under " << name << " " << where;
                        for (Rig* rig : faced)
                            EXPECT_FALSE(FaceOnScreen(*rig).Overlaps(button))
                                << rig->Owner().Name() << "'s face lies under " << name << " " << where;
                    }
                }
            }
        }
    }
}

// At every shape the arrows at the sides stand above the face of a creature of each body wherever it stands on the
// floor beneath them, from the front to the back wall: a child holding one to scroll sees who is there.
TEST_F(RoomStartTest, TheArrowsStandAboveTheFaceOfACreatureAnywhereOnTheFloorBeneathThem) {
    SaveKeys keys{{"AnimalId", "3"}};
    for (int id = 0;
         const UnicornTypes kind : {UnicornTypes::SmallBlue, UnicornTypes::TallRainbow, UnicornTypes::DedozevAngel}) {
        keys[std::string(EnumName(kind))] = "3";
        keys[fmt::format("{}Number", EnumName(kind))] = std::to_string(id++);
    }
    for (const Vec2& size : LAYOUT_SHAPES) {
        Screen::SetSize(size.x, size.y);
        Enter(Scenes::Room, keys);
        RunSeconds(1);
        const float middle = Camera::Main()->Owner().Position().x;
        const std::vector<BaseAnimalBehaviour*> animals = AnimalController::Animals();
        ASSERT_EQ(animals.size(), 3u);
        for (BaseAnimalBehaviour* animal : animals) {
            animal->TakeManualControl();
            animal->SetPosition({middle, RoomRestrictions::GetYFromZ(0), 0});
        }
        for (const char* name : {"LeftArrow", "RightArrow"}) {
            const Rect arrow = Handle(Object::Find(name))->RequireComponent<RectTransform>().ScreenRect();
            const float x = Camera::Main()->ScreenToWorld(arrow.Center()).x;
            for (BaseAnimalBehaviour* animal : animals) {
                for (float z = RoomRestrictions::MIN_Z(); z <= RoomRestrictions::MAX_Z + 0.01f; z += 0.5f) {
                    animal->SetPosition({x, RoomRestrictions::GetYFromZ(z), z});
                    RunFrames(2);
                    EXPECT_FALSE(FaceOnScreen(animal->animController->Owner().RequireComponent<Rig>()).Overlaps(arrow))
                        << animal->Owner().Name() << "'s face at z " << z << " lies under " << name << " at " << size.x
                        << "x" << size.y;
                }
                animal->SetPosition({middle, RoomRestrictions::GetYFromZ(0), 0});
            }
        }
    }
}

// The tunes in sight as the room opens on a hunt, and where the shower leaves the view at the egg, can all be tapped:
// no HUD button lies over any part of a note, and no note is cut by the edge of the screen.
TEST_F(RoomStartTest, EveryTuneInSightOfTheHuntCanBeTapped) {
    const auto expectTappable = [](std::string_view when, Vec2 size) {
        const Rect screen{Vec2(0), size};
        int shown = 0;
        for (const CollectableTune* tune : Object::FindComponents<CollectableTune>()) {
            const Rect note = DrawnOnScreen(*tune->Owner().FindChild("Note"));
            if (!note.Overlaps(screen)) continue;
            ++shown;
            const float x = tune->Owner().Position().x;
            EXPECT_EQ(note.Intersection(screen), note) << "the note at " << x << " is cut by the edge " << when;
            for (const float u : {0.25f, 0.5f, 0.75f})
                for (const float v : {0.25f, 0.5f, 0.75f})
                    EXPECT_FALSE(Pointers::IsOverUI(note.min + note.Size() * Vec2(u, v)))
                        << "the note at " << x << " lies under the HUD " << when;
        }
        EXPECT_GE(shown, 3) << when;
    };
    for (const Vec2& size : SCREEN_SHAPES) {
        Screen::SetSize(size.x, size.y);
        Enter(Scenes::Room, {{"Portal", "2"}, {"AvailableTunes", "[0,1,2,3,4,5,6,7]"}});
        RunSeconds(1);
        ASSERT_EQ(Object::FindComponents<CollectableTune>().size(), 8u);
        expectTappable(fmt::format("as the room opens at {}x{}", size.x, size.y), size);

        CameraMovement::SetPosition(CollectableTunesController::LockedEggPos().x, true);
        RunFrames(2);
        expectTappable(fmt::format("at the egg at {}x{}", size.x, size.y), size);
    }

    // Nor does Christmas's snow globe hang over a note as the room opens.
    Settings::Override("event_theme=Christmas");
    for (const Vec2& size : SCREEN_SHAPES) {
        Screen::SetSize(size.x, size.y);
        Enter(Scenes::Room, {{"Portal", "2"}, {"AvailableTunes", "[0,1,2,3,4,5,6,7]"}});
        RunSeconds(2);
        const Object* globe = Object::Find("SnowGlobe");
        ASSERT_NE(globe, nullptr);
        const Rect hung = globe->RequireComponent<RectTransform>().ScreenRect();
        for (const CollectableTune* tune : Object::FindComponents<CollectableTune>())
            EXPECT_FALSE(DrawnOnScreen(*tune->Owner().FindChild("Note")).Overlaps(hung))
                << "the note at " << tune->Owner().Position().x << " lies under the globe at " << size.x << "x"
                << size.y;
    }
}

}  // namespace
}  // namespace tests
