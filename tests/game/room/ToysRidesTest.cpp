#include <fmt/format.h>

#include "engine/audio/Audio.h"
#include "engine/input/InputFeed.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/space/Collider.h"
#include "game/frame/colliders/CollisionDetector.h"
#include "game/room/toys/loose/LavaLampToy.h"
#include "game/room/toys/loose/ToyBall.h"
#include "tests/game/room/ToysFixture.h"

namespace tests {

namespace {

struct Ride {
    std::string_view toy;
    /// How long the first rider stays, and how far it is carried from where it landed.
    Vec2 seconds;
    float leastTravel;
};

/// Degrees from upright that a ride may turn its rider, untouched: as far as lying on its side. A rider further over
/// hangs with its head below its feet, which is no fun to watch at four.
constexpr float MOST_LEAN = 90;

/// Degrees between the creature's up and the room's, whichever way it is turned.
float Lean(const BaseAnimalBehaviour& animal) {
    const Vec3 up = animal.Owner().Rotation() * Vec3(0, 1, 0);
    return glm::degrees(std::acos(std::clamp(up.y, -1.f, 1.f)));
}

constexpr Ride RIDES[] = {
    {"Trampoline", {3.2f, 3.6f}, 1.4f}, {"Piano", {5.9f, 6.1f}, 0},    {"BubbleMachine", {7.5f, 7.9f}, 6},
    {"Bathtub", {4.5f, 4.7f}, 0},       {"Drums", {4.9f, 8}, 1.9f},    {"Treadmill", {4.9f, 6.1f}, 0},
    {"Skateboard", {4.9f, 5.1f}, 4},    {"Slide", {0.9f, 1.1f}, 5},    {"BallPit", {7.9f, 9}, 1.5f},
    {"Swing", {8.9f, 13.1f}, 1.5f},     {"Seesaw", {10, 15}, 2},       {"PitSlide", {7.9f, 9}, 6},
    {"JumpRope", {4, 8.5f}, 0.9f},      {"Tree", {4.9f, 5.1f}, 0.08f}, {"Volleyball", {5.3f, 5.8f}, 1},
    {"FerrisWheel", {9.5f, 9.7f}, 3},
};

TEST_F(Toys, EveryRidePlaysAndLetsItsRidersWalkAway) {
    EnterRoomWithEveryToy();
    for (int first = 0; const Ride& ride : RIDES) {
        SCOPED_TRACE(ride.toy);
        const std::vector<ToyBase*> seats = Seats(ride.toy);
        ASSERT_FALSE(seats.empty());
        std::vector<BaseAnimalBehaviour*> riders;
        for (const ToyBase* seat : seats) {
            Drop(*riders.emplace_back(&Adult(first++)), *seat);
            ASSERT_EQ(seat->State(), ToyState::Equipping);
        }
        ASSERT_TRUE(RunUntil([&] { return seats.back()->IsEquipped(); }, 2));

        const Vec3 start = riders[0]->Position();
        float seconds = 0, travel = 0, lean = 0;
        for (; seats[0]->IsEquipped() && seconds < 20; seconds += FRAME) {
            travel = std::max(travel, glm::distance(riders[0]->Position(), start));
            for (const BaseAnimalBehaviour* rider : riders) lean = std::max(lean, Lean(*rider));
            RunFrames();
        }
        EXPECT_GE(seconds, ride.seconds.x);
        EXPECT_LE(seconds, ride.seconds.y);
        EXPECT_GE(travel, ride.leastTravel);
        EXPECT_LE(lean, MOST_LEAN) << "a rider hangs over or upside down";

        for (BaseAnimalBehaviour* rider : riders) {
            ExpectBackOnTheFloor(*rider);
            Park(*rider);
        }
        for (const ToyBase* seat : seats) EXPECT_EQ(seat->State(), ToyState::Empty);
        EXPECT_EQ(LoopsSounding(), 0);
    }
}

/// What a finger on an empty toy brings about, seen over the frames from touch-down until a while after it lifted.
struct Answer {
    int sounds = 0;
    /// How far the toy's size grew past, and shrank below, its size before the touch, as shares of it.
    float swell = 0;
    float dip = 0;
    float scrolled = 0;
};

TEST_F(Toys, EveryToyAnswersATouchOnceAndAScrollNotAtAll) {
    EnterRoomWithEveryToy();
    const Handle<Camera> camera = World::Instance()->gameCamera;
    std::vector<std::string> toys;
    for (const Object* root : Object::Roots()) {
        if (!root->GetComponentsInChildren<ToyBase>().empty()) toys.push_back(root->Name());
    }
    ASSERT_GE(toys.size(), std::size(RIDES));

    // The finger goes down on the toy, travels `path` pixels across `frames` frames, and lifts after `held` more.
    const auto touch = [&](const ToyBase& seat, Vec2 path, int frames, int held) {
        const Object& swells = seat.hoverFeedback->scaleByZ->Owner();
        World::Instance()->SetCameraX(seat.hoverFeedback->Owner().Position().x, true);
        RunSeconds(0.5);
        const float size = swells.LocalScale().x, cameraX = camera->Owner().Position().x;
        const Vec2 from(camera->WorldToScreen(seat.hoverFeedback->Owner().Position()));
        Audio::TakeStarted();
        Answer answer;
        const auto watch = [&](int count) {
            for (int frame = 0; frame < count; ++frame) {
                RunFrames();
                const float change = swells.LocalScale().x / size - 1;
                answer.swell = std::max(answer.swell, change);
                answer.dip = std::max(answer.dip, -change);
            }
        };
        InputFeed::FingerDown(1, from);
        for (int step = 1; step <= frames; ++step) {
            watch(1);
            InputFeed::FingerMove(1, from + path * (static_cast<float>(step) / static_cast<float>(frames)));
        }
        watch(held);
        InputFeed::FingerUp(1, from + path);
        watch(30);
        answer.sounds = static_cast<int>(std::ranges::count_if(
            Audio::TakeStarted(), [](const std::string& clip) { return clip.find("toyTap") != std::string::npos; }));
        answer.scrolled = std::abs(camera->Owner().Position().x - cameraX);
        return answer;
    };

    float middle = 0;
    for (const std::string& toy : toys) middle += Seats(toy).front()->Owner().Position().x / std::size(toys);

    // A drag that starts on a toy moves the room wherever the toy lets the room be dragged through it.
    int scrolls = 0;
    for (const std::string& toy : toys) {
        SCOPED_TRACE(toy);
        const ToyBase& seat = *Seats(toy).front();
        ASSERT_TRUE(seat.hoverFeedback->scaleByZ);

        const Answer tap = touch(seat, {}, 0, 3);
        EXPECT_EQ(tap.sounds, 1);
        EXPECT_GT(tap.dip, 0.04f) << "a quick tap squashes it";

        const Answer rest = touch(seat, {}, 0, 90);
        EXPECT_EQ(rest.sounds, 1) << "a resting finger is answered once";
        EXPECT_GT(rest.swell, 0.08f) << "it swells while the finger rests";

        // Towards the middle of the room, which a wall never stops. The finger that lands on the toy swells it all
        // the same, but no knock and no squash answer a scroll: the swell's spring dips a little as it lets go, far
        // less than a squash.
        const float across = seat.Owner().Position().x > middle ? 300 : -300;
        const Answer scroll = touch(seat, {across, 0}, 20, 3);
        if (scroll.scrolled > 1) ++scrolls;
        EXPECT_EQ(scroll.sounds, 0);
        EXPECT_GT(scroll.swell, 0.04f);
        EXPECT_LT(scroll.dip, tap.dip / 2);
    }
    EXPECT_GE(scrolls, std::ssize(toys) / 2);
}

TEST_F(Toys, ACreatureCanBeFetchedFromAnySeatAtAnyMoment) {
    EnterRoomWithEveryToy();
    BaseAnimalBehaviour& animal = Adult(1);
    for (ToyBase* seat : Object::FindComponents<ToyBase>()) {
        for (const double moment : {0.3, 1.3}) {
            SCOPED_TRACE(fmt::format("{} after {} s", seat->Owner().Path(), moment));
            Drop(animal, *seat);
            RunSeconds(moment);
            ASSERT_EQ(animal.activeToy, seat);
            seat->TakeOut();
            seat->TakeOut();
            EXPECT_EQ(seat->State(), ToyState::Empty);
            EXPECT_EQ(LoopsSounding(), 0);
            ExpectBackOnTheFloor(animal);
        }
    }
}

// The trampoline stands on the middle of the floor, with the piano's legs coming down behind its top. A creature let go
// anywhere over the trampoline, the strip just above its mat included, lands on it.
TEST_F(Toys, ACreatureLetGoAnywhereOverTheTrampolineLandsOnIt) {
    EnterRoomWithEveryToy();
    ToyBase& trampoline = *Seats("Trampoline")[0];
    const Rect area = trampoline.hoverFeedback->Owner().RequireComponent<Collider2D>().Bounds();
    BaseAnimalBehaviour& animal = Adult(0);
    for (const float across : {0.1f, 0.5f, 0.9f}) {
        for (const float up : {0.1f, 0.5f, 0.9f}) {
            const Vec2 point = area.min + area.Size() * Vec2(across, up);
            SCOPED_TRACE(fmt::format("let go at {}, {}", point.x, point.y));
            DropAt(animal, {point, 0});
            EXPECT_EQ(animal.activeToy ? animal.activeToy->Owner().Path() : "nothing", trampoline.Owner().Path());
            if (animal.activeToy) animal.activeToy->TakeOut();
            ExpectBackOnTheFloor(animal);
            Park(animal);
        }
    }
}

// The trampoline stands on the middle of the floor, yet hops on only those who walk along its front edge, as the toys
// of the front row do: caught by every creature who crosses the middle of the room, it would start them all off again
// from there, and the room's creatures would heap about it.
TEST_F(Toys, OnlyAWalkerAlongTheFrontEdgeHopsOnTheTrampoline) {
    EnterRoomWithEveryToy();
    const Vec3 at = Seats("Trampoline")[0]->Owner().Position();
    BaseAnimalBehaviour& animal = Adult(0);
    World::Instance()->SetCameraX(at.x, true);
    for (const auto& [lane, hopsOn] : {std::pair{1.5f, false}, {0.f, false}, {-0.5f, false}, {-2.5f, true}}) {
        SCOPED_TRACE(fmt::format("walking at a depth of {}", lane));
        Park(animal);
        RunFrames(2);
        animal.coolDownTimer->Reset();
        animal.EndManualControl();
        animal.SetPosition({at.x, RoomRestrictions::GetYFromZ(lane), lane});
        RunSeconds(0.3);
        EXPECT_EQ(animal.IsInToy(), hopsOn);
    }
}

// A toy sets its rider down where it took it, free to use any other kind of toy: a spot where two neighbours' entrances
// both reach would have the one take it at once from the other, and hand it back, over and over. Every such spot lies
// within a creature's width of the end of an entrance.
TEST_F(Toys, ACreatureSetDownByAToyIsNotTakenAtOnceByTheToyBesideIt) {
    EnterRoomWithEveryToy();
    BaseAnimalBehaviour& animal = Adult(0);
    for (const CollisionDetector* detector : Object::FindComponents<CollisionDetector>()) {
        const Object& entrance = detector->Owner();
        if (!entrance.Parent() || !entrance.Parent()->GetComponent<ToyBase>()) continue;
        const float reach = entrance.GetComponent<BoxCollider>()->Size().x * entrance.WorldScale().x / 2;
        // As deep as a toy sets a creature down: at the back of the floor, or near the front row.
        const float lane = entrance.Position().z > 0 ? 1.5f : -4.f;
        for (const float end : {-reach, reach}) {
            for (float x = entrance.Position().x + end - 1; x <= entrance.Position().x + end + 1; x += 0.1f) {
                const Vec3 at{x, RoomRestrictions::GetYFromZ(lane), lane};
                ToyBase* const first = ToyTakingAt(animal, at, nullptr);
                ToyBase* const second = first ? ToyTakingAt(animal, at, &first->Owner()) : nullptr;
                if (second)
                    ADD_FAILURE() << fmt::format("at x {:.1f} depth {}, the {} and the {} take turns", x, lane,
                                                 first->Owner().Name(), second->Owner().Name());
            }
        }
    }
    Park(animal);
}

// The slide lets its rider go at its foot, far from its own entrance, and the creature walks off from there: a toy
// whose entrance began within a creature's width of that spot would take it as it stepped off.
TEST_F(Toys, TheSlideSetsItsRiderDownClearOfTheToyBesideIt) {
    EnterRoomWithEveryToy();
    BaseAnimalBehaviour& animal = Adult(0);
    ToyBase& slide = *Seats("Slide")[0];
    Drop(animal, slide);
    ASSERT_TRUE(RunUntil([&] { return !animal.IsInToy(); }, 3));
    const Vec3 foot = animal.Position();
    for (float x = foot.x - 1; x <= foot.x + 1; x += 0.1f) {
        const ToyBase* const taker =
            ToyTakingAt(animal, {x, RoomRestrictions::GetYFromZ(foot.z), foot.z}, &slide.Owner());
        if (taker) ADD_FAILURE() << fmt::format("at x {:.1f}, the {} takes it", x, taker->Owner().Name());
    }
    Park(animal);
}

// The lava lamp stands before the back row; a creature walking along the back of the floor turns aside at its foot, and
// never stands behind it, hidden but for its tail and hair.
TEST_F(Toys, NoWalkerPassesBehindTheLavaLamp) {
    EnterRoomWithEveryToy();
    const Vec3 lamp = The<LavaLampToy>().Owner().Position();
    BaseAnimalBehaviour& animal = Adult(0);
    World::Instance()->SetCameraX(lamp.x, true);
    for (const float lane : {2.2f, 2.8f}) {
        SCOPED_TRACE(fmt::format("walking at a depth of {}", lane));
        animal.EndManualControl();
        animal.SetPosition({lamp.x + 3, RoomRestrictions::GetYFromZ(lane), lane});
        animal.ForceMoveToTarget({lamp.x, 0, lane}, {});
        float closest = 3;
        for (double time = 0; time < 6; time += FRAME) {
            RunFrames();
            if (animal.Position().z > lamp.z) closest = std::min(closest, std::abs(animal.Position().x - lamp.x));
        }
        EXPECT_GT(closest, 0.5f);
        Park(animal);
    }
}

TEST_F(Toys, ACreatureTiresOfOneKindOfToyAndALockedToyRefusesAll) {
    EnterRoomWithEveryToy();
    BaseAnimalBehaviour& animal = Adult(0);
    ToyBase &pit = *Seats("BallPit")[0], &pitSlide = *Seats("PitSlide")[0], &swing = *Seats("Swing")[0];
    Drop(animal, pit);
    pit.TakeOut();
    EXPECT_FALSE(pit.EquipToy(&animal));
    EXPECT_FALSE(pitSlide.EquipToy(&animal));

    int attempts = 0;
    const Subscription listening = swing.OnTryEquipLockedToy.Subscribe([&] { ++attempts; });
    swing.SetLocked();
    EXPECT_FALSE(swing.EquipToy(&animal));
    swing.Unlock(false);
    EXPECT_TRUE(swing.EquipToy(&animal));
    EXPECT_EQ(attempts, 1);
}

TEST_F(Toys, SharedToysStandStillUntilTheLastSeatIsTaken) {
    EnterRoomWithEveryToy();
    for (const std::string_view toy : {"Seesaw", "Volleyball", "FerrisWheel"}) {
        SCOPED_TRACE(toy);
        ToyBase& seat = *Seats(toy).back();
        Drop(Adult(0), seat);
        ASSERT_TRUE(RunUntil([&] { return seat.IsEquipped(); }, 2));
        RunSeconds(0.5);
        const Vec3 start = Adult(0).Position();
        EXPECT_FALSE(RunUntil([&] { return glm::distance(Adult(0).Position(), start) > 0.3f; }, 3));
        EXPECT_EQ(LoopsSounding(), 0);
        seat.TakeOut();
    }
}

TEST_F(Toys, AGroundTakesASeatedCreatureOffWhereItTouchesAndLeavesOthersBe) {
    EnterRoomWithEveryToy();
    ToyBase& swing = *Seats("Swing")[0];
    BaseAnimalBehaviour &rider = Adult(0), &walker = Adult(1);
    Drop(rider, swing);
    ASSERT_TRUE(RunUntil([&] { return swing.IsEquipped(); }, 2));
    const auto ground = [](const BaseAnimalBehaviour& under) {
        const Vec3 at = under.Position();
        Make(fmt::format(
            "position: [{}, {}, 0]\ncomponents: [{{BoxCollider2D: {{size: [3, 6], trigger: true}}}}, Ground2D]", at.x,
            at.y));
    };
    ground(walker);
    RunFrames(2);
    EXPECT_EQ(walker.State(), AnimalState::ManualControl);

    const Vec3 touched = rider.Position();
    ground(rider);
    RunFrames(2);
    EXPECT_EQ(swing.State(), ToyState::Removing);
    EXPECT_NEAR(swing.beginPos.x, touched.x + 0.25f, 0.05f);
    EXPECT_FLOAT_EQ(swing.beginPos.y, RoomRestrictions::GetYFromZ(swing.beginPos.z));
    ExpectBackOnTheFloor(rider);
}

TEST_F(Toys, TheBoxRidesAWalkerOnceAndTheBallDrawsCreaturesForAWhile) {
    EnterRoomWithEveryToy();
    BaseAnimalBehaviour& animal = Adult(1);
    const Object& box = The<ToyBox>().Owner();
    const auto height = [](const Object& of) { return of.Position().y - RoomRestrictions::GetYFromZ(of.Position().z); };
    const float restHeight = height(box);
    ASSERT_TRUE(WalkIntoTheBox(animal));
    RunSeconds(6);
    EXPECT_NEAR(height(box), restHeight, 0.1f);
    EXPECT_FALSE(animal.CanUseObject(box));

    ToyBall& ball = The<ToyBall>();
    animal.EndManualControl();
    animal.SetPosition(ball.Owner().Position() + Vec3(-3, 0, 1));
    const auto finger = TouchAt(ball.Owner().Position());
    ball.OnTouch(finger);
    finger->touch.phase = TouchPhase::Ended;
    const float ballX = ball.Owner().Position().x;
    EXPECT_TRUE(RunUntil([&] { return ball.Owner().Position().x > ballX + 2; }, 4));
    RunSeconds(5);
    EXPECT_FALSE(animal.interestedInBall);
}

}  // namespace
}  // namespace tests
