#include <fmt/format.h>

#include "engine/input/InputFeed.h"
#include "engine/input/Pointers.h"
#include "game/creatures/fairy/FairyGirlBehaviour.h"
#include "game/creatures/fairy/FairyGirlHome.h"
#include "game/economy/tunes/TuneHintsPopupController.h"
#include "game/frame/camera/CameraMovement.h"
#include "game/frame/progress/PlayerDataManager.h"
#include "game/frame/rooms/BaseRoomController.h"
#include "game/frame/rooms/RoomRestrictions.h"
#include "game/room/arcade/ArcadeRoomToysController.h"
#include "game/room/arcade/ArcadeUnlockableToy.h"
#include "game/room/arcade/machines/HammerToy.h"
#include "game/ui/popups/PopupsManager.h"
#include "tests/game/room/ArcadeFixture.h"

namespace tests {

/// The rectangle of the screen, in pixels from the bottom left, that a locked machine's lock is drawn in, told from
/// the view with and without its padlock and shackle. Needs a window.
Rect ArcadeTest::LockOnScreen(Object& machine) {
    Skeleton& skeleton = machine.FindChild("Looks")->RequireComponent<Rig>().GetSkeleton();
    const Image with = Renderer::Screenshot();
    const Image without = ScreenWithoutSlots(skeleton, {"shackle", "padlock"});
    Rect drawn = Rect::Nothing();
    for (int y = 0; y < with.Height(); ++y)
        for (int x = 0; x < with.Width(); ++x)
            if (Differs(with.At(x, y), without.At(x, y))) drawn.Include({x + 0.5f, with.Height() - y - 0.5f});
    return drawn;
}

void ArcadeTest::Tap(Vec2 point) {
    InputFeed::FingerDown(0, point);
    RunFrames(3);
    InputFeed::FingerUp(0, point);
    RunFrames();
}

namespace {

using testing::ElementsAre;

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
    for (const Vec2& size : LAYOUT_SHAPES) {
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

// A creature that stands before a locked machine's price, before its lock though behind the price, or a hair before the
// machine's body, is drawn over them, and a tap where it is seen over them is a tap on the creature and on no machine.
// So is a tap where a creature behind the machine shows beyond what the machine draws: no drop area reaches there.
TEST_F(ArcadeTest, ACreatureSeenBeforeOrBesideALockedMachineTakesItsOwnTap) {
    NeedWindow();
    for (const Vec2& size : {Vec2(1280, 720), Vec2(1024, 768)}) {
        Screen::SetSize(size.x, size.y);
        Enter(Scenes::ArcadeRoom, With(Adults(1), {{"TunesRemaining", "20"}}));
        RunSeconds(1);
        auto& fairy = The<FairyGirlBehaviour>();
        fairy.TryEquipHome(Object::Find("FairyNook")->RequireComponent<FairyGirlHome>(), true);
        fairy.ChangeState(FairyGirlState::IdleAtHome);
        BaseAnimalBehaviour& animal = Adult();
        animal.TakeManualControl();
        for (const char* name : {"Hammer", "CottonCandy", "Karaoke", "AirHockey"}) {
            Object& machine = *Object::Find(name);
            auto& unlockable = machine.RequireComponent<ArcadeUnlockableToy>();
            int tapped = 0;
            const Subscription listening = unlockable.OnLockedToyClick.Subscribe([&](auto&) { ++tapped; });
            CameraMovement::SetPosition(machine.Position().x, true);
            RunFrames(2);
            const auto area = [&](const char* part) -> const Collider2D& {
                return machine.FindDescendant(part)->RequireComponent<Collider2D>();
            };
            const Object& tag = *machine.FindDescendant("PriceTag");
            const float tagDepth = tag.Position().z, lockDepth = machine.FindChild("Looks")->Position().z;
            const Affine toScreen = Camera::Main()->WorldToScreenTransform();
            const Rect drop = area("DropArea").Bounds();
            const Rect drawn = machine.FindChild("Looks")->RequireComponent<Rig>().ScreenBounds();
            const std::tuple<const char*, const Collider2D&, Vec2, float, Rect> parts[] = {
                {"price", area("PriceTag"), DrawnOnScreen(tag).Center(), tagDepth - 0.3f, Rect::Nothing()},
                {"lock", area("LockTapArea"), LockOnScreen(machine).Center(), (tagDepth + lockDepth) / 2,
                 Rect::Nothing()},
                {"body", area("DropArea"), toScreen * drop.Center(), lockDepth - 0.015f, Rect::Nothing()},
                {"outline", area("DropArea"), toScreen * Vec2(drop.Center().x, drop.min.y), lockDepth + 0.3f, drawn}};
            int seen = 0;
            for (const auto& [part, under, aim, depth, clearOf] : parts) {
                SCOPED_TRACE(fmt::format("{}'s {} at {}x{}", name, part, size.x, size.y));
                const Vec3 world = Camera::Main()->ScreenToWorld(aim);
                animal.SetPosition({world.x, world.y, depth});
                RunFrames();
                const Vec2 middle = DrawnInTheWorld(animal.Owner()).Center();
                animal.SetPosition({2 * world.x - middle.x, 2 * world.y - middle.y, depth});
                RunFrames();
                const std::optional<Vec2> point = SeenWithin(animal.Owner(), under, aim, clearOf);
                if (!point) continue;
                ++seen;
                tapped = 0;
                Tap(*point);
                EXPECT_EQ(tapped, 0);
                EXPECT_FALSE(PopupsManager::HasActivePopup());
                EXPECT_EQ(PlayerDataManager::GetTunesCount(), 20);
                const Object* const hit = Pointers::Raycast(*point).object.Get();
                EXPECT_TRUE(hit && hit->IsInside(animal.Owner())) << (hit ? hit->Path() : "nothing");
                // Whatever went wrong, the next part starts as this one did.
                if (PopupsManager::HasActivePopup()) PopupsManager::CloseActivePopup();
                PlayerDataManager::SetTunes(20);
                SavedData::SetInt(fmt::format("{}_u", EnumName(unlockable.Kind())), 0);
                unlockable.Lock();
                RunSeconds(0.5);
                animal.TakeManualControl();
            }
            EXPECT_GE(seen, 3) << name << " at " << size.x << "x" << size.y;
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

// The fairy roams in front of the machines. Beside a locked machine's price, her picture over part of it, a tap where
// the price is seen just beyond her picture is a tap on the machine, at every shape.
TEST_F(ArcadeTest, ThePriceTakesATapWhereItIsSeenBesideTheFairy) {
    NeedWindow();
    for (const Vec2& size : {Vec2(1280, 720), Vec2(1024, 768)}) {
        Screen::SetSize(size.x, size.y);
        Enter(Scenes::ArcadeRoom, {{"BackstageVisited", "1"}, {"TunesRemaining", "0"}});
        RunSeconds(1);
        auto& fairy = The<FairyGirlBehaviour>();
        const Rig& her = fairy.Owner().RequireComponent<Rig>();
        for (const char* name : {"Hammer", "CottonCandy", "Karaoke", "AirHockey"}) {
            Object& machine = *Object::Find(name);
            int tapped = 0;
            const Subscription listening =
                machine.RequireComponent<ArcadeUnlockableToy>().OnLockedToyClick.Subscribe([&](auto&) { ++tapped; });
            CameraMovement::SetPosition(machine.Position().x, true);
            RunFrames(2);
            Object& tag = *machine.FindDescendant("PriceTag");
            const Vec2 middle = DrawnOnScreen(tag).Center();
            const Vec3 world = Camera::Main()->ScreenToWorld(middle);
            // Below the price and to one side, in the air where her trips take her, so that her head lies over it.
            int seen = 0;
            for (const float side : {-1.f, 1.f}) {
                SCOPED_TRACE(fmt::format("{} with her {} at {}x{}", name, side < 0 ? "left" : "right", size.x, size.y));
                fairy.ChangeState(FairyGirlState::IdleInAir);
                fairy.Owner().SetPosition({world.x + side, world.y - 2, 0});
                RunFrames();
                // Clear of her by a few pixels, which she moves while the finger is down.
                const Rect drawn = her.ScreenBounds().Grown(Vec2(8));
                const Vec2 overHer(drawn.Center().x, drawn.max.y);
                const std::optional<Vec2> point = SeenWithin(tag, tag.RequireComponent<Collider2D>(), overHer, drawn);
                if (!point) continue;
                ++seen;
                tapped = 0;
                Tap(*point);
                EXPECT_EQ(tapped, 1);
                EXPECT_NE(fairy.CurrentState(), FairyGirlState::Dragging);
                if (PopupsManager::HasActivePopup()) PopupsManager::CloseActivePopup();
                RunSeconds(1);
            }
            EXPECT_GE(seen, 1) << name << " at " << size.x << "x" << size.y;
        }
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

}  // namespace
}  // namespace tests
