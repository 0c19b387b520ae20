#include <fmt/format.h>

#include "engine/physics/Physics2D.h"
#include "engine/rig/Rig.h"
#include "game/frame/audio/MainGameMusic.h"
#include "tests/game/room/ToysFixture.h"

namespace tests {

void Toys::Tap(BaseAnimalBehaviour& animal) {
    animal.OnTouch(TouchAt(animal.Position()));
}

namespace {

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

}  // namespace
}  // namespace tests
