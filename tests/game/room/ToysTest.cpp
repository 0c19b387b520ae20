#include <fmt/format.h>

#include "engine/audio/Audio.h"
#include "engine/input/InputFeed.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"
#include "engine/rig/Rig.h"
#include "engine/ui/RectTransform.h"
#include "game/creatures/adults/BaseAnimalBehaviour.h"
#include "game/creatures/animation/adult/UnicornAnimations.h"
#include "game/creatures/babies/BaseBabyBehaviour.h"
#include "game/creatures/roster/AnimalController.h"
#include "game/frame/audio/MainGameMusic.h"
#include "game/frame/audio/SoundSource.h"
#include "game/frame/rooms/World.h"
#include "game/room/display/ItemsDisplay.h"
#include "game/room/display/ToyCheats.h"
#include "game/room/toys/ToyBase.h"
#include "game/room/toys/loose/LavaLampToy.h"
#include "game/room/toys/loose/ToyBall.h"
#include "game/room/toys/loose/ToyBox.h"
#include "game/ui/timers/Timer.h"
#include "tests/support/GameTest.h"

namespace tests {
namespace {

constexpr UnicornTypes BODIES[] = {UnicornTypes::SmallBlue, UnicornTypes::TallRainbow, UnicornTypes::DedozevAngel};

/// The main room with one adult of each body, who stand aside until a test needs them.
class Toys : public GameTest {
protected:
    void EnterRoom(SaveKeys keys = {}) {
        keys.insert(
            {{"FirstTimeIntro", "1"}, {"tutorialMode", "1"}, {"AnimalId", "3"}, {"MatchingMachineUnlocked", "1"}});
        for (int id = 0; const UnicornTypes kind : BODIES) {
            keys.insert(
                {{std::string(EnumName(kind)), "3"}, {fmt::format("{}Number", EnumName(kind)), std::to_string(id++)}});
        }
        Enter(Scenes::Room, keys);
        RunSeconds(0.1);
        for (int body = 0; body < 3; ++body) Park(Adult(body));
    }

    void EnterRoomWithEveryToy() {
        EnterRoom();
        Display().UnlockAllToys();
        World::Instance()->ExtendRoom();
        RunSeconds(1);
    }

    static ItemsDisplayBase& Display() { return *World::Instance()->ItemsDisplay(); }
    static BaseAnimalBehaviour& Adult(int body) { return *AnimalController::FindAnimalByType(BODIES[body % 3]); }
    static std::vector<ToyBase*> Seats(std::string_view toy) {
        const auto root = std::ranges::find(Object::Roots(), toy, &Object::Name);
        return root == Object::Roots().end() ? std::vector<ToyBase*>() : (*root)->GetComponentsInChildren<ToyBase>();
    }

    /// Far beyond the walls: parked on the floor, it would stand in the way of a toy placed there, and push a creature
    /// dropped on that toy into its entrance before the drop.
    static void Park(BaseAnimalBehaviour& animal) {
        animal.TakeManualControl();
        animal.SetPosition({1000 + animal.Data().id * 4, 0, 0});
    }

    /// Lets go of the creature over the seat's drop area, with the seat in view.
    static void Drop(BaseAnimalBehaviour& animal, const ToyBase& seat) {
        DropAt(animal, seat.hoverFeedback->Owner().Position());
    }

    /// Lets go of the creature at a point of the room, with the point in view.
    static void DropAt(BaseAnimalBehaviour& animal, Vec3 point) {
        World::Instance()->SetCameraX(point.x, true);
        animal.EndManualControl();
        animal.coolDownTimer->Reset();
        // Clear of every toy's round body: the trampoline's, the furthest back of those on the floor, reaches back to a
        // depth of -1.9, and the back row's come forward to 2.7. A finger holds a creature further forward, no deeper
        // than the middle of the floor, but placed there at once it could stand inside the body of the toy below it.
        animal.SetPosition({point.x, point.y, 0.8f});
        RunFrames(2);
        animal.SetState(AnimalState::GetBackUp);
        BaseRoomController::TryInteractWithReleasedAnimal(animal, *TouchAt(point));
    }

    /// Walks the creature into the box's path; whether the box then sits upside down on it within 3 s.
    [[nodiscard]] static bool WalkIntoTheBox(BaseAnimalBehaviour& animal) {
        const Object& box = The<ToyBox>().Owner();
        World::Instance()->SetCameraX(box.Position().x, true);
        const float lane = box.Position().z + 0.6f;
        animal.SetPosition({box.Position().x + 2.5f, RoomRestrictions::GetYFromZ(lane), lane});
        animal.ForceMoveToTarget({box.Position().x - 4, 0, lane}, {});
        return RunUntil([&] { return std::abs(DeltaAngle(box.Angles().z, 180)) < 1; }, 3);
    }

    static std::shared_ptr<OrvaTouch> TouchAt(Vec3 point) {
        const Handle<Camera> camera = World::Instance()->gameCamera;
        return std::make_shared<OrvaTouch>(camera->WorldToScreen(point), camera);
    }

    static void Tap(BaseAnimalBehaviour& animal) { animal.OnTouch(TouchAt(animal.Position())); }

    /// Whether the camera draws `near` after `far`.
    static bool DrawnOver(const Drawable& near, const Drawable& far) {
        return std::pair(near.sortingOrder, -near.Owner().Position().z) >
               std::pair(far.sortingOrder, -far.Owner().Position().z);
    }

    static const Drawable& Puppet(const BaseAnimalBehaviour& animal) {
        return animal.animController->Owner().RequireComponent<Rig>();
    }

    /// Walks `walker` through the depths about `at` and expects it drawn over all of `drawn` or none of them at each.
    static void ExpectDrawnOverAllOrNone(BaseAnimalBehaviour& walker, Vec3 at,
                                         const std::vector<const Drawable*>& drawn) {
        for (int step = -30; step < 30; ++step) {
            const float z = at.z + (static_cast<float>(step) + 0.5f) * 0.01f;
            walker.SetPosition({at.x + 1, RoomRestrictions::GetYFromZ(z), z});
            const auto over =
                std::ranges::count_if(drawn, [&](const Drawable* under) { return DrawnOver(Puppet(walker), *under); });
            EXPECT_TRUE(over == 0 || over == std::ssize(drawn)) << "a walker at depth " << z << " is over " << over;
        }
        Park(walker);
    }

    template <class Condition>
    [[nodiscard]] static bool RunUntil(Condition holds, double limit) {
        for (double time = 0; time < limit && !holds(); time += FRAME) RunFrames();
        return holds();
    }

    static int LoopsSounding() {
        const auto isLoop = [](const SoundSource* sound) { return sound->source->loop && sound->source->IsPlaying(); };
        return static_cast<int>(std::ranges::count_if(Object::FindComponents<SoundSource>(), isLoop));
    }

    static void ExpectBackOnTheFloor(BaseAnimalBehaviour& animal) {
        const auto walks = [&] {
            const float height = animal.Position().y - RoomRestrictions::GetYFromZ(animal.Position().z);
            return animal.State() == AnimalState::Walking && animal.IsGrounded() && std::abs(height) < 0.1f;
        };
        ASSERT_TRUE(RunUntil(walks, 4)) << EnumName(animal.State());
        EXPECT_NEAR(DeltaAngle(animal.Owner().Angles().z, 0), 0, 0.01f);
        EXPECT_NEAR(animal.Owner().WorldScale().y, 1, 0.001f);
        EXPECT_EQ(animal.animController->Owner().LocalPosition().y, 0);
        EXPECT_TRUE(animal.sphereCollider->IsEnabled() && !animal.sphereCollider->IsTrigger());
        EXPECT_FALSE(animal.jumpSetup) << "it could never be picked up again";
    }
};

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
    {"Swing", {8.9f, 13.1f}, 2},        {"Seesaw", {10, 15}, 2},       {"PitSlide", {7.9f, 9}, 6},
    {"JumpRope", {4, 8.5f}, 1.9f},      {"Tree", {4.9f, 5.1f}, 0.08f}, {"Volleyball", {5.3f, 5.8f}, 1},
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

TEST_F(Toys, TheTreesBranchGivesOnceUnderALandingAndGoesOverSmoothlyToATakeOff) {
    EnterRoomWithEveryToy();
    ToyBase& seat = *Seats("Tree")[0];
    Rig& rig = *seat.toySnapPosition->GetComponentInParent<Rig>();
    const auto branch = [&rig] {
        return rig.GetSkeleton().Pose()[rig.Data().BoneProperties(rig.Data().FindBone("branch")) + BoneRotate];
    };
    BaseAnimalBehaviour& rider = Adult(0);
    Drop(rider, seat);
    ASSERT_TRUE(RunUntil([&] { return glm::distance(rider.Position(), seat.toySnapPosition->Position()) < 0.1f; }, 3));
    float before = branch();
    // Taken off as the branch still gives under it.
    for (int frame = 0; frame < 40; ++frame) {
        if (frame == 8) seat.TakeOut();
        RunFrames();
        EXPECT_LT(std::abs(branch() - before), 2.5f) << "frame " << frame;
        before = branch();
    }
}

TEST_F(Toys, TheTreadmillThrowsOffItsRunnerAndNotTheNextOne) {
    EnterRoomWithEveryToy();
    ToyBase& treadmill = *Seats("Treadmill")[0];
    Drop(Adult(0), treadmill);
    ASSERT_TRUE(RunUntil([&] { return treadmill.IsEquipped(); }, 2));
    for (int tap = 0; tap < 5; ++tap) Tap(Adult(0));
    EXPECT_TRUE(treadmill.Owner().FindChild("Smoke"));
    Tap(Adult(0));
    EXPECT_EQ(LoopsSounding(), 0);

    Drop(Adult(1), treadmill);
    RunSeconds(1.1);
    EXPECT_EQ(Adult(0).State(), AnimalState::Dizzy);
    EXPECT_LT(Adult(0).Position().x, treadmill.Owner().Position().x - 5);
    EXPECT_EQ(Adult(1).activeToy, &treadmill);
    EXPECT_FALSE(treadmill.Owner().FindChild("Smoke"));
}

// The treadmill's dial has six coloured marks, from the blue to the red, one for each speed. Standing, its needle rests
// below the first mark; each speed of a run points it at its own mark, on which it quivers but which it never leaves.
TEST_F(Toys, TheTreadmillsNeedleRestsBelowTheMarksAndPointsAtOneForEachSpeed) {
    EnterRoomWithEveryToy();
    ToyBase& treadmill = *Seats("Treadmill")[0];
    const Skeleton& skeleton = treadmill.Owner().FindDescendant("Looks")->RequireComponent<Rig>().GetSkeleton();
    const int needle = skeleton.Data().FindBone("needle");
    const int gauge = skeleton.Data().FindBone("gauge");
    ASSERT_NE(gauge, RigData::NONE);
    // Degrees clockwise from straight up on the gauge, which carries the marks as the dial and its post rattle.
    const auto pointing = [&] {
        const auto up = [&](int bone) {
            const Vec2 way = skeleton.BoneTransforms()[bone] * Vec2(0, -1) - skeleton.BoneTransforms()[bone] * Vec2(0);
            return glm::degrees(std::atan2(way.x, -way.y));
        };
        return up(needle) - up(gauge);
    };
    // Where the marks are drawn on the gauge, and half their width at the needle's tip.
    const auto mark = [](int speed) { return speed * 34.f - 85; };
    constexpr float HALF_MARK = 14.6f;
    const auto sweep = [&](float seconds) {
        std::pair<float, float> range{180, -180};
        for (int frame = 0; frame < int(seconds * 60); ++frame) {
            RunFrames();
            range = {std::min(range.first, pointing()), std::max(range.second, pointing())};
        }
        return range;
    };

    World::Instance()->SetCameraX(treadmill.Owner().Position().x, true);
    const auto [lowest, highest] = sweep(4);
    EXPECT_LT(highest, mark(0) - HALF_MARK) << "at rest";
    EXPECT_GT(lowest, -120) << "at rest";

    Drop(Adult(0), treadmill);
    ASSERT_TRUE(RunUntil([&] { return treadmill.IsEquipped(); }, 2));
    for (int speed = 0; speed < 6; ++speed) {
        if (speed > 0) Tap(Adult(0));
        RunSeconds(0.2);
        const auto [from, to] = sweep(1);
        EXPECT_GE(from, mark(speed) - HALF_MARK) << "at speed " << speed;
        EXPECT_LE(to, mark(speed) + HALF_MARK) << "at speed " << speed;
    }
}

TEST_F(Toys, TheSlingshotWaitsAndThenShootsAgainstThePull) {
    EnterRoomWithEveryToy();
    ToyBase& slingshot = *Seats("Slingshot")[0];
    BaseAnimalBehaviour& animal = Adult(2);
    Drop(animal, slingshot);
    RunSeconds(7);
    ASSERT_TRUE(slingshot.IsEquipped());

    const Vec3 rest = slingshot.toySnapPosition->Position();
    const Vec3 pulled = rest - Vec3(2, 3, 0);
    const auto finger = TouchAt(pulled);
    animal.OnTouch(finger);
    RunSeconds(0.2);
    EXPECT_EQ(LoopsSounding(), 1);
    finger->touch.phase = TouchPhase::Ended;
    RunSeconds(0.7);
    EXPECT_GT(animal.Position().x, pulled.x + 1);
    EXPECT_GT(animal.Position().y, pulled.y + 1);
    EXPECT_LT(glm::distance(slingshot.toySnapPosition->Position(), rest), 0.01f);
    EXPECT_EQ(LoopsSounding(), 0);
    ExpectBackOnTheFloor(animal);
}

TEST_F(Toys, AHardShotLandsInsideTheRoom) {
    EnterRoomWithEveryToy();
    ToyBase& slingshot = *Seats("Slingshot")[0];
    BaseAnimalBehaviour& animal = Adult(0);
    Drop(animal, slingshot);
    ASSERT_TRUE(RunUntil([&] { return slingshot.IsEquipped(); }, 2));

    const auto finger = TouchAt(slingshot.toySnapPosition->Position() - Vec3(6, 5, 0));
    animal.OnTouch(finger);
    RunSeconds(0.2);
    finger->touch.phase = TouchPhase::Ended;
    // A pull no finger could make on the screen: it may hit the walls on its way.
    ASSERT_TRUE(RunUntil([&] { return animal.State() == AnimalState::Walking; }, 8));
    ExpectBackOnTheFloor(animal);
    const Object& bounds = **std::ranges::find(Object::Roots(), "Bounds", &Object::Name);
    EXPECT_LT(animal.Position().x, bounds.FindChild("RightWall")->Position().x);
    EXPECT_GT(animal.Position().z, bounds.FindChild("FrontWall")->Position().z);
}

// A child must see the creature fly. A medium pull, as far as a small hand mostly pulls, flings it in an arc well
// above the cup and across; the hardest pulls a finger can make on the screen send it as high, to the ceiling at
// most, so that it is never out of sight above the screen for more than a glimpse; and every shot comes down inside
// the room.
TEST_F(Toys, EveryShotFliesHighInSightAndLandsInsideTheRoom) {
    constexpr float HIGH = 1.2f;  // above the resting cup, in world units: 72 px at 720p
    constexpr float ACROSS = 3;   // from the cup to the landing of a slanting medium pull
    constexpr int GLIMPSE = 12;   // frames
    struct Pull {
        std::string_view name;
        Vec2 by;          // from the resting cup, in world units
        Vec2 toScreen{};  // else the point of the screen as a share of its size
        bool high = true;
    };
    // A medium pull is some 200 px at 720p.
    const Pull pulls[] = {
        {"short down", {0, -1.3f}, {}, false},      {"medium down", {0, -10 / 3.f}},
        {"medium down left", {-2.5f, -2.5f}},       {"medium down right", {2.5f, -2.5f}},
        {"to the bottom edge", {}, {0.5f, 0}},      {"to the bottom left corner", {}, {0, 0}},
        {"to the bottom right corner", {}, {1, 0}},
    };
    for (const Vec2& size : SCREEN_SHAPES) {
        Screen::SetSize(size.x, size.y);
        EnterRoomWithEveryToy();
        ToyBase& slingshot = *Seats("Slingshot")[0];
        const Object& bounds = **std::ranges::find(Object::Roots(), "Bounds", &Object::Name);
        // In front of the slingshot, its court would catch some of the shots and keep them for a game.
        (*std::ranges::find(Object::Roots(), "Volleyball", &Object::Name))->SetActive(false);
        for (int shot = 0; const Pull& pull : pulls) {
            const std::string where = fmt::format("{} at {}x{}", pull.name, size.x, size.y);
            BaseAnimalBehaviour& animal = Adult(shot++);
            Drop(animal, slingshot);
            ASSERT_TRUE(RunUntil([&] { return slingshot.IsEquipped(); }, 2)) << where;
            const Vec3 rest = slingshot.toySnapPosition->Position();
            const Handle<Camera> camera = World::Instance()->gameCamera;
            const auto finger = pull.by != Vec2(0) ? TouchAt(rest + Vec3(pull.by, 0))
                                                   : std::make_shared<OrvaTouch>(pull.toScreen * size, camera);
            animal.OnTouch(finger);
            RunSeconds(0.2);
            finger->touch.phase = TouchPhase::Ended;
            float highest = -UNLIMITED;
            int unseen = 0, longestUnseen = 0;
            const auto landed = [&] { return animal.State() == AnimalState::Walking; };
            for (int frame = 0; frame < 360 && !landed(); ++frame) {
                RunFrames();
                highest = std::max(highest, animal.Position().y);
                // Its feet above the top edge: all of it is out of sight.
                unseen = camera->WorldToScreen(animal.Position()).y > size.y ? unseen + 1 : 0;
                longestUnseen = std::max(longestUnseen, unseen);
            }
            ASSERT_TRUE(landed()) << where << " is still " << EnumName(animal.State());
            if (pull.high)
                EXPECT_GT(highest, rest.y + HIGH) << where;
            else
                EXPECT_LT(highest, rest.y + HIGH) << where << " should only hop";
            if (pull.high && pull.by.x != 0)
                EXPECT_GT((rest.x - animal.Position().x) * std::copysign(1.f, pull.by.x), ACROSS) << where;
            EXPECT_LE(longestUnseen, GLIMPSE) << where;
            ExpectBackOnTheFloor(animal);
            EXPECT_GT(animal.Position().x, bounds.FindChild("LeftWall")->Position().x) << where;
            EXPECT_LT(animal.Position().x, bounds.FindChild("RightWall")->Position().x) << where;
            EXPECT_GT(animal.Position().z, bounds.FindChild("FrontWall")->Position().z) << where;
            EXPECT_LT(animal.Position().z, bounds.FindChild("BackWall")->Position().z) << where;
            Park(animal);
        }
    }
}

// A rider to be popped must stay where a finger can reach it, below the buttons along the top of the screen.
TEST_F(Toys, ABubbleFloatsBelowTheButtonsOnEveryFlight) {
    EnterRoomWithEveryToy();
    float buttonsBottom = UNLIMITED;
    for (const std::string_view name : {"ShopButton", "GamesButton", "BackButton"})
        if (const Object* button = Object::Find(name))
            buttonsBottom = std::min(buttonsBottom, button->RequireComponent<RectTransform>().ScreenRect().min.y);
    ASSERT_LT(buttonsBottom, UNLIMITED);
    ToyBase& machine = *Seats("BubbleMachine")[0];
    for (int flight = 0; flight < 6; ++flight) {
        BaseAnimalBehaviour& animal = Adult(flight);
        Drop(animal, machine);
        ASSERT_TRUE(RunUntil([&] { return machine.IsEquipped(); }, 2)) << flight;
        float top = -UNLIMITED;
        while (machine.IsEquipped()) {
            if (const Object* bubble = machine.Owner().FindDescendant("Bubble"))
                top = std::max(top, DrawnOnScreen(*bubble).max.y);
            RunFrames();
        }
        EXPECT_GT(top, buttonsBottom - 300) << "the bubble was never seen on flight " << flight;
        EXPECT_LT(top, buttonsBottom) << "flight " << flight;
        ExpectBackOnTheFloor(animal);
        Park(animal);
    }
}

// The fairy's island floats beside the piano and is drawn in front of it: a rider of any body, facing either way,
// must sit where its head stays in sight.
TEST_F(Toys, APianoPlayerSitsClearOfTheFairysIsland) {
    EnterRoomWithEveryToy();
    ToyBase& piano = *Seats("Piano")[0];
    const Object* island = Object::Find("FairyIsland");
    ASSERT_NE(island, nullptr);
    for (int body = 0; body < 3; ++body) {
        for (const Direction facing : {Direction::Left, Direction::Right}) {
            BaseAnimalBehaviour& animal = Adult(body);
            SCOPED_TRACE(fmt::format("{} facing {}", EnumName(BODIES[body]), EnumName(facing)));
            Drop(animal, piano);
            ASSERT_TRUE(RunUntil([&] { return piano.IsEquipped(); }, 2));
            animal.PlayAnimation(Animations::Idle, Playback::Loop, facing);
            RunSeconds(0.5);
            // Its head: the upper part of the puppet, on the side it faces.
            const Rect body = animal.animController->Owner().RequireComponent<Rig>().ScreenBounds();
            const float middle = body.Center().x;
            const Rect head{{facing == Direction::Left ? body.min.x : middle, body.max.y - body.Height() * 0.4f},
                            {facing == Direction::Left ? middle : body.max.x, body.max.y}};
            EXPECT_FALSE(head.Overlaps(DrawnOnScreen(*island)));
            piano.TakeOut();
            ExpectBackOnTheFloor(animal);
            Park(animal);
        }
    }
}

// A countdown over an egg that stands in front of a toy leaves the toy's face in sight, also where the face is that of
// a toy with several seats, or of the lava lamp.
TEST_F(Toys, AnEggsCountdownRisesOffTheFaceOfTheToyBehindIt) {
    EnterRoom({{"AnimalId", "4"},
               {"TallEmo", "0"},
               {"TallEmoNumber", "3"},
               {"EggHatching3", "1"},
               {"EggStart3", "2026-03-05T14:00:00.0000000"},
               {"Egg3", "2026-03-05T18:00:00.0000000"}});
    Display().UnlockAllToys();
    World::Instance()->ExtendRoom();
    RunSeconds(1);
    Timer& countdown = *The<BaseBabyBehaviour>().Countdown();
    ASSERT_TRUE(countdown.showing);
    const auto faceOf = [](std::string_view toy) {
        return toy == "LavaLamp" ? The<LavaLampToy>().FaceBounds() : Seats(toy).at(0)->FaceBounds();
    };
    for (const std::string_view toy : {"Piano", "Seesaw", "Tree", "FerrisWheel", "LavaLamp"}) {
        const Rect face = faceOf(toy);
        ASSERT_FALSE(face.IsEmpty()) << toy;
        // Where the egg's countdown would hide the face, were it not moved aside.
        const Vec2 home = countdown.BoxBounds().Center() - countdown.Shift();
        countdown.Owner().SetPosition(countdown.Owner().Position() + Vec3(face.Center() - home, 0));
        RunFrames(2);
        const Rect box = countdown.BoxBounds();
        EXPECT_FALSE(box.Overlaps(faceOf(toy))) << toy;
        EXPECT_GE(box.min.y, face.max.y) << toy;
    }
}

// The player stands on the keys, not behind them: the keyboard, the sharps, the lit keys and the fairy's island beside
// the low keys are all drawn under it, and its hooves come down on the key that sounds, wherever it lands.
TEST_F(Toys, APianoPlayerStandsOnTheKeysInSight) {
    EnterRoomWithEveryToy();
    ToyBase& piano = *Seats("Piano")[0];
    const Object& looks = *piano.Owner().FindChild("Looks");
    for (int body = 0; body < 3; ++body) {
        BaseAnimalBehaviour& animal = Adult(body);
        Drop(animal, piano);
        ASSERT_TRUE(RunUntil([&] { return piano.IsEquipped(); }, 2));
        for (const std::string_view key : {"", "Key0", "Key7"}) {
            SCOPED_TRACE(fmt::format("{} at {}", EnumName(BODIES[body]), key.empty() ? "the seat" : key));
            const Object* spot = key.empty() ? looks.FindChild("Seat") : looks.FindChild(fmt::format("{}/Spot", key));
            ASSERT_NE(spot, nullptr);
            if (!key.empty()) piano.OnTouch(TouchAt(looks.FindChild(key)->Position()));
            ASSERT_TRUE(RunUntil([&] { return glm::distance(animal.Position(), spot->Position()) < 0.01f; }, 3));
            std::vector<const Drawable*> pictures = {&looks.FindChild("Front")->RequireComponent<Drawable>(),
                                                     &looks.FindChild("Sharps")->RequireComponent<Drawable>()};
            for (const Sprite* lit : looks.GetComponentsInChildren<Sprite>(Search::All)) pictures.push_back(lit);
            pictures.push_back(&Object::Find("FairyIsland")->RequireComponent<Drawable>());
            for (const Drawable* under : pictures) {
                EXPECT_TRUE(DrawnOver(Puppet(animal), *under)) << under->Owner().Path();
            }
            const Rect keyboard = DrawnOnScreen(*looks.FindChild("Front"));
            const float hooves = Puppet(animal).ScreenBounds().min.y;
            EXPECT_GT(hooves, keyboard.min.y);
            EXPECT_LT(hooves, keyboard.max.y);
        }
        piano.TakeOut();
        ExpectBackOnTheFloor(animal);
        Park(animal);
    }
}

// Creatures walk at the depth of the front row. One that passes in front of a toy's piece must pass in front of all of
// it and of the creatures on it, or it would seem to walk through the rider or the toy.
TEST_F(Toys, AWalkerPassesInFrontOfAFrontRowToyAndItsRidersOrBehindThemAll) {
    EnterRoomWithEveryToy();
    for (const std::string_view name :
         {"Trampoline", "JumpRope", "Seesaw", "BubbleMachine", "Drums", "Skateboard", "Volleyball"}) {
        SCOPED_TRACE(name);
        const std::vector<ToyBase*> seats = Seats(name);
        ASSERT_FALSE(seats.empty());
        const Object& toy = seats[0]->Owner().Root();
        const int riders = static_cast<int>(seats.size());
        for (int body = 0; body < riders; ++body) {
            Drop(Adult(body), *seats[body]);
            ASSERT_TRUE(RunUntil([&] { return seats[body]->IsEquipped(); }, 2));
        }
        RunSeconds(0.3);
        std::vector<const Drawable*> drawn;
        for (const Drawable* piece : toy.FindChild("Looks")->GetComponentsInChildren<Drawable>(Search::All)) {
            drawn.push_back(piece);
        }
        for (int body = 0; body < riders; ++body) drawn.push_back(&Puppet(Adult(body)));
        ExpectDrawnOverAllOrNone(Adult(riders), toy.Position(), drawn);
        for (ToyBase* seat : seats) seat->TakeOut();
        for (int body = 0; body < riders; ++body) Park(Adult(body));
    }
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

TEST_F(Toys, ATapOnTheWheelsSeatsLeavesItsRoundAlone) {
    EnterRoomWithEveryToy();
    const std::vector<ToyBase*> seats = Seats("FerrisWheel");
    World::Instance()->SetCameraX(seats.front()->Owner().Position().x, true);
    RunSeconds(0.5);
    // The angle from one seat to the next, which the swell leaves alone, the idle sway changes a little and a round
    // turns all the way.
    const auto bearing = [&] {
        const Vec3 along = seats[1]->toySnapPosition->Position() - seats[0]->toySnapPosition->Position();
        return glm::degrees(std::atan2(along.y, along.x));
    };
    const float idle = bearing();
    for (ToyBase* seat : seats) seat->OnTouch(TouchAt(seat->hoverFeedback->Owner().Position()));
    float turned = 0;
    for (int frame = 0; frame < 900; ++frame) {
        RunFrames();
        turned = std::max(turned, std::abs(DeltaAngle(bearing(), idle)));
    }
    EXPECT_LT(turned, 10) << "an empty wheel only sways";
}

TEST_F(Toys, TheWheelTurnsTheMusicDownForTheLengthOfARide) {
    EnterRoomWithEveryToy();
    RunSeconds(1);
    const auto loudness = [] {
        float sum = 0;
        for (const AudioSource* source : The<MainGameMusic>().Owner().GetComponentsInChildren<AudioSource>()) {
            sum += source->volume;
        }
        return sum;
    };
    const float usual = loudness();
    const std::vector<ToyBase*> seats = Seats("FerrisWheel");
    for (int body = 0; const ToyBase* seat : seats) Drop(Adult(body++), *seat);
    RunSeconds(2);
    EXPECT_LT(loudness(), usual);
    EXPECT_EQ(LoopsSounding(), 1);
    seats[1]->TakeOut();
    EXPECT_FLOAT_EQ(loudness(), usual);
}

TEST_F(Toys, EveryBodySitsInTheWheelsCupWithItsMiddleAtOneHeight) {
    EnterRoomWithEveryToy();
    ToyBase& seat = *Seats("FerrisWheel").front();
    float hooves[3], middles[3];
    for (int body = 0; body < 3; ++body) {
        BaseAnimalBehaviour& rider = Adult(body);
        Drop(rider, seat);
        ASSERT_TRUE(RunUntil([&] { return seat.IsEquipped(); }, 2));
        RunSeconds(1);
        // Measured along the cup, which sways a little.
        const Vec3 up = seat.toySnapPosition->Rotation() * Vec3(0, 1, 0);
        hooves[body] = glm::dot(rider.Position() - seat.toySnapPosition->Position(), up);
        middles[body] = hooves[body] + rider.touchableCollider->Offset().y * rider.Owner().WorldScale().y;
        seat.TakeOut();
        Park(rider);
    }
    EXPECT_NEAR(middles[1], middles[0], 0.01f);
    EXPECT_NEAR(middles[2], middles[0], 0.01f);
    EXPECT_LT(hooves[1], hooves[0] - 0.3f) << "the tall one sinks deepest, or its legs show over the rim";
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

// Worn upside down, the box must not let another walker come between it and the head under it.
TEST_F(Toys, AWalkerPassesInFrontOfTheBoxAndTheCreatureWearingItOrBehindBoth) {
    EnterRoomWithEveryToy();
    BaseAnimalBehaviour& carrier = Adult(1);
    const Object& box = The<ToyBox>().Owner();
    ASSERT_TRUE(WalkIntoTheBox(carrier));
    RunSeconds(0.7);
    std::vector<const Drawable*> drawn{&Puppet(carrier)};
    for (const Drawable* piece : box.GetComponentsInChildren<Drawable>()) drawn.push_back(piece);
    ExpectDrawnOverAllOrNone(Adult(0), carrier.Position(), drawn);
}

TEST_F(Toys, AGiftCarriesTheFirstLockedToyFromItsLevelOn) {
    EnterRoom({{"SortedItemUnlocked0", "1"}, {"SortedItemUnlocked1", "1"}, {"SortedItemUnlocked17", "1"}});
    const auto carried = [](int level) {
        const Object* const place = Display().GetDisplayItemByLevel(level);
        return place ? Display().GetToyGiftIndexByItem(*place) : -1;
    };
    for (const auto [level, toy] : {std::pair{0, 2}, {2, 2}, {16, 16}, {17, -1}, {18, -1}, {255, -1}, {-1, -1}}) {
        EXPECT_EQ(carried(level), toy) << level;
    }
    // Every toy shown stands left of the middle, so the room's right end stays at 0.
    EXPECT_EQ(Display().GetMinMax(), Vec2(-68, 0));

    Display().UnlockItem(0);
    EXPECT_EQ(std::ranges::count(Object::Roots(), "Trampoline", &Object::Name), 1);
}

TEST_F(Toys, TheCheatsGiveTheToysInOrderAndNothingWithoutADisplay) {
    ToyCheats& lost = Make("components: [ToyCheats]").RequireComponent<ToyCheats>();
    RunFrames();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Items display not found")));
    lost.UnlockNextGift();
    lost.UnlockAllGifts();
    EXPECT_EQ(SavedData::GetInt(ItemsDisplayBase::UnlockKey(0)), 0);

    EnterRoom();
    ToyCheats& cheats = The<ToyCheats>();
    for (int press = 0; press < 3; ++press) cheats.UnlockNextGift();
    for (const auto [level, toy] : {std::pair{0, "Trampoline"}, {1, "Piano"}, {2, "BubbleMachine"}}) {
        EXPECT_EQ(SavedData::GetInt(ItemsDisplayBase::UnlockKey(level)), 1) << level;
        EXPECT_EQ(std::ranges::count(Object::Roots(), toy, &Object::Name), 1) << toy;
    }
    EXPECT_EQ(SavedData::GetInt(ItemsDisplayBase::UnlockKey(3)), 0);
}

}  // namespace
}  // namespace tests
