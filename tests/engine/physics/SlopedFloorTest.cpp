/*
 * Checks how a small creature rests, walks, flies, rolls and is carried on a tilted floor, at two
 * slopes. The fixture lays the floor so that its surface passes through the world's origin, and
 * sets the creature's sphere so that the body's position is a point on that surface. Live then
 * repeats a grounded check, drag and force before each single step, and the tests compare where
 * the creature ends with plain geometry and the touches it heard.
 */
#include "tests/engine/physics/PhysicsTest.h"

namespace tests {

namespace {

/// A creature on a room's floor, which slopes up towards the back by the given number of degrees.
class SlopedFloorTest : public PhysicsTest, public testing::WithParamInterface<float> {
protected:
    SlopedFloorTest() {
        BoxCollider& floor = Box("Floor", {}, {60, 1, 40});
        // With a height of 1, a centre at -0.5 puts the top face through the object's origin, so
        // the rotation below pivots on the surface and leaves the origin on it.
        floor.SetCenter({0, -0.5f, 0});
        // A negative turn about x lifts the +z side, which gives a surface of y = z * tan(slope).
        floor.Owner().SetRotation(glm::angleAxis(-slope, Vec3(1, 0, 0)));

        // A centre h straight above a slope is h * cos(slope) away from it, so this h leaves
        // exactly the radius of 0.5. At 20 degrees it is about 0.532.
        SphereOf(creature).SetCenter({0, 0.5f / std::cos(slope), 0});
        SphereOf(creature).SetMaterial({.friction = 0, .frictionCombine = Combine::Minimum});
        creature.SetMass(0.15f);
        creature.FreezeRotation(Axes::ALL);
        creature.SetHoldOnSlopes(true);
    }

    /// Steps as the game does: drag and force act only on the ground.
    void Live(int steps, Vec3 force = {}) {
        for (int i = 0; i < steps; ++i) {
            Collider* found[4];
            // The probe has the sphere's own radius but sits 0.05 lower, so it overlaps a floor
            // that the sphere merely touches.
            const auto touched =
                Physics::OverlapSphere(SphereOf(creature).Bounds().Center() - Vec3(0, 0.05f, 0), 0.5f, found);
            const bool grounded =
                std::ranges::any_of(touched, [](Collider* c) { return c->Owner().Name() == "Floor"; });
            creature.SetDrag(grounded ? 5 : 0);
            if (grounded) creature.AddForce(force);
            Steps(1);
        }
    }

    // Zero when the body's position lies on the surface, and positive above it.
    float HeightAboveFloor() const { return creature.Position().y - creature.Position().z * std::tan(slope); }

    // Members initialise in this order: the creature must exist before heard can be put on its
    // object. The constructor's body, which needs both slope and creature, runs after them.
    const float slope = glm::radians(GetParam());
    Body& creature = Ball("Creature", {});
    TouchLog& heard = Listen(creature);
};

TEST_P(SlopedFloorTest, RestsWithoutSlidingOrJitter) {
    Live(5);
    const auto version = creature.Owner().TransformVersion();
    Live(500);
    EXPECT_THAT(creature.Position(), IsNear(Vec3(0), 1e-3f));
    // An unchanged version is stricter than an unchanged position: it also rules out tiny moves
    // that cancel out.
    EXPECT_EQ(creature.Owner().TransformVersion(), version);
    EXPECT_THAT(heard.lines, testing::ElementsAre("hit Floor"));
    // Of the 505 steps, the first reports the begin and the other 504 a stay.
    EXPECT_EQ(heard.stays, 504);
}

TEST_P(SlopedFloorTest, WalksEveryWayAndNeverLeavesTheFloor) {
    for (const Vec3& direction : {Vec3(1, 0, 0), Vec3(0, 0, 1), Vec3(-1, 0, 0), Vec3(0, 0, -1)}) {
        Live(1, direction);
        // A single step of force must already move it, so holding on slopes may not swallow the
        // start of a walk.
        EXPECT_GT(glm::length(creature.Velocity()), 0.09f);
        Live(100, direction * 2.f);
        // 2 / 0.15 is the acceleration and dividing by the drag of 5 gives the limit speed, 2.4
        // after the last factor. Uphill and downhill only the part of the level force along the
        // slope counts, which makes about 2.26 at 20 degrees.
        const float expected = 2 / 0.15f / 5 * 0.9f * (direction.z == 0 ? 1 : std::cos(slope));
        EXPECT_NEAR(glm::length(creature.Velocity()), expected, 0.02f);
        EXPECT_NEAR(HeightAboveFloor(), 0, 1e-3f);
        // Without force the drag stops the creature before the next direction. The four equal
        // walks then cancel out, which the position check after the loop relies on.
        Live(100);
    }
    EXPECT_THAT(creature.Position(), IsNear(Vec3(0), 0.01f));
    EXPECT_THAT(heard.lines, testing::ElementsAre("hit Floor"));
}

TEST_P(SlopedFloorTest, IsThrownAgainstAMovedWallAndSettles) {
    BoxCollider& wall = Box("Wall", {16, 0, 0}, {0.2f, 60, 60});
    Live(2);
    wall.Owner().SetPosition({4, 0, 0});
    creature.SetPosition({0, 2, 0});
    creature.SetVelocity({11, 4.8f, 0});
    Live(250);
    // The wall is 0.2 thick, so at x = 4 its near face is at 3.9, and a sphere of radius 0.5 stops
    // with its centre at 3.4. With the wall at 3.7 the same sum gives 3.1.
    EXPECT_NEAR(creature.Position().x, 3.4f, 0.01f);
    EXPECT_NEAR(HeightAboveFloor(), 0, 1e-3f);
    EXPECT_EQ(creature.Velocity(), Vec3(0));
    EXPECT_THAT(heard.lines, testing::ElementsAre("hit Floor", "off Floor", "hit Wall", "hit Floor"));

    // A wall that closes in moves the creature aside without launching it; no drag is fast enough to pass through.
    wall.Owner().SetPosition({3.7f, 0, 0});
    Live(20);
    EXPECT_NEAR(creature.Position().x, 3.1f, 0.01f);
    creature.SetPosition({-3, 2, 0});
    creature.SetVelocity({300, 0, 0});
    Live(10);
    EXPECT_NEAR(creature.Position().x, 3.1f, 0.01f);
}

TEST_P(SlopedFloorTest, TumblesAboutItsSphereAndStops) {
    SphereOf(creature).SetMaterial({});
    // Leaves only the z axis free, so motion along +x can become a roll, which turns negatively
    // about z.
    creature.FreezeRotation(Axes::XY);
    creature.SetVelocity({6, 0, 0});
    Live(20);
    EXPECT_LT(creature.AngularVelocity().z, -1);
    EXPECT_THAT(heard.lines, testing::ElementsAre("hit Floor"));
    Live(150);
    EXPECT_LT(glm::length(creature.Velocity()), 0.02f);
}

TEST_P(SlopedFloorTest, FrictionAloneHoldsABoxOnlyWhenItIsEnough) {
    // Takes the fixture's creature out of play, since this test has bodies of its own.
    creature.Owner().SetActive(false);
    for (const float excess : {0.1f, -0.1f}) {
        // The excess also sets the place: x = 5 for the first box and x = -5 for the second, so
        // they never meet.
        BoxCollider& box = Box("Box", {excess * 50, 0, 0}, {1, 0.5f, 1});
        box.SetCenter({0, 0.25f, 0});
        box.Owner().SetRotation(glm::angleAxis(-slope, Vec3(1, 0, 0)));
        // A box starts to slide when friction falls below tan(slope). This line solves (friction +
        // 0.6) / 2 = tan(slope) + excess: at 35 degrees it gives about 1.0 for the box that must
        // hold and 0.6 for the one that must slide.
        box.SetMaterial({.friction = 2 * (std::tan(slope) + excess) - 0.6f});
        Body& body = box.Owner().AddComponent<Body>();
        Steps(100);
        // Downhill is towards -z, so a box that slid has a z below the limit.
        EXPECT_EQ(body.Position().z > -0.05f, excess > 0) << body.Position().z;
    }
}

TEST_P(SlopedFloorTest, IsCarriedAsAKinematicBodyWithItsColliderOffAndStandsWhereItIsLeft) {
    Live(5, {2, 0, 0});
    SphereOf(creature).SetEnabled(false);
    creature.SetKinematic(true);
    // The goal's height is its z of 1.5 times tan(slope), which puts it on the surface.
    const Vec3 start = creature.Position(), goal(2, 1.5f * std::tan(slope), 1.5f);
    for (int frame = 1; frame <= 50; ++frame) {
        creature.Owner().SetPosition(Lerp(start, goal, frame / 50.f));
        Steps(1);
    }
    // The carrying is over, so these steps show that a kinematic body without a collider does not
    // sink.
    Steps(150);
    EXPECT_THAT(creature.Position(), IsNear(goal, 1e-4f));

    // Both switches happen before the next step, so the body never spends a step falling without
    // its collider.
    SphereOf(creature).SetEnabled(true);
    creature.SetKinematic(false);
    Live(150);
    EXPECT_THAT(creature.Position(), IsNear(goal, 1e-3f));
    EXPECT_EQ(creature.Velocity(), Vec3(0));
}

INSTANTIATE_TEST_SUITE_P(Degrees, SlopedFloorTest, testing::Values(20.f, 35.f));

}  // namespace

}  // namespace tests
