/*
 * Checks the 3D bodies, colliders, joints and rays against values worked out by hand. Tests place
 * objects with the helpers of the physics fixture, advance them by whole physics steps or by
 * rendered frames, and compare positions, velocities and the lines that a TouchLog collects. A
 * step lasts 0.02 seconds and a frame a sixtieth, so 60 frames hold 50 steps; the choice between
 * Steps and RunFrames decides whether interpolation and frame timing take part. In the logs, hit
 * and off belong to contacts, in and out to triggers.
 */
#include "engine/physics/space/Joints.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace tests {

namespace {

using BodyTest = PhysicsTest;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(BodyTest, AForceGivenOnceActsForExactlyOneStep) {
    Body& body = Ball("Ball", {});
    body.SetUseGravity(false);
    body.SetMass(2);
    // With a mass of 2 and one step of 0.02 seconds: a force gives 10 / 2 * 0.02 = 0.1, an
    // acceleration 10 * 0.02 = 0.2, an impulse 10 / 2 = 5, and a velocity change the full 10. The
    // ten frames that follow contain several steps, so a force that lasted longer than one would
    // show.
    const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 0.1f},
                                                 {ForceMode::Acceleration, 0.2f},
                                                 {ForceMode::Impulse, 5},
                                                 {ForceMode::VelocityChange, 10}};
    for (const auto [mode, speed] : cases) {
        body.SetVelocity({});
        body.AddForce({10, 0, 0}, mode);
        RunFrames(10);
        EXPECT_FLOAT_EQ(body.Velocity().x, speed);
    }
    body.SetVelocity({});
    body.AddExplosionForce(100, body.Owner().Position() - Vec3(0, 3, 0), 5);
    Steps(2);
    // The blast fades with the distance to the ball's surface, not its centre: 3 - 0.5 = 2.5 of a
    // radius of 5 leaves half, and 50 / 2 * 0.02 = 0.5.
    EXPECT_THAT(body.Velocity(), IsNear(Vec3(0, 0.5f, 0), 1e-4f));
    EXPECT_THROW(body.SetVelocity({NAN, 0, 0}), std::invalid_argument);
}

TEST_F(BodyTest, BodiesFallByEarthsGravityInFixedStepsOnGameTime) {
    Body& ball = Ball("Ball", {0, 100, 0});
    Body2D& disc = Place<CircleCollider2D>("Disc", {5, 100, 0}).Owner().AddComponent<Body2D>();
    disc.SetGravityScale(2);
    int steps = 0;
    App::On(Phase::PhysicsStep, [&] { ++steps; });
    RunFrames(60);
    // One second of frames makes 50 steps, so the ball reaches 50 * 0.02 * 9.81 downwards, and the
    // disc twice that.
    EXPECT_EQ(steps, 50);
    EXPECT_NEAR(ball.Velocity().y, -9.81f, 1e-3f);
    EXPECT_NEAR(disc.Velocity().y, -2 * 9.81f, 1e-3f);

    Time::SetScale(0);
    const Vec3 before = ball.Owner().Position();
    RunFrames(60);
    EXPECT_EQ(steps, 50);
    EXPECT_EQ(ball.Owner().Position(), before);
}

TEST_F(BodyTest, DragIsAShareOfTheSpeedASecondAndNeverTurnsItAround) {
    Body& body = Ball("Ball", {});
    body.SetUseGravity(false);
    constexpr int STEPS = 10;
    // Each step multiplies the speed by 1 - drag * 0.02: a drag of 5 keeps 0.9 a step, 25 keeps
    // half. At 200 the factor would be -3 and turn the body round, so it has to stop at 0.
    const std::pair<float, float> cases[] = {{0, 4},
                                             {5, 4 * std::pow(1 - 5 * Time::PHYSICS_STEP, STEPS)},
                                             {25, 4 * std::pow(1 - 25 * Time::PHYSICS_STEP, STEPS)},
                                             {200, 0}};
    for (const auto [drag, speed] : cases) {
        body.SetDrag(drag);
        body.SetVelocity({4, 0, 0});
        Steps(STEPS);
        EXPECT_NEAR(body.Velocity().x, speed, 1e-4f) << drag;
    }
}

TEST_F(BodyTest, GlidesEvenlyEvenWhileTheGameClampsItsDepth) {
    Body& body = Ball("Ball", {});
    body.SetUseGravity(false);
    body.SetVelocity({6, 0, 1});
    RunFrames(3);
    for (int frame = 0; frame < 30; ++frame) {
        const Vec3 before = body.Owner().Position();
        // Overwrites the depth each frame, as a game would, while passing x and y back as they
        // were read. The write must not disturb the interpolated glide in x.
        body.Owner().SetPosition({before.x, before.y, -2});
        RunFrames(1);
        // At 6 units a second a frame covers 0.1. The wide tolerance is for z only, which may
        // drift by one step, 1 * 0.02, after the clamp; the next line holds x to a narrow one.
        EXPECT_THAT(body.Owner().Position(), IsNear(Vec3(before.x + 0.1f, 0, -2), 0.021f));
        EXPECT_NEAR(body.Owner().Position().x - before.x, 0.1f, 1e-3f);
    }
}

TEST_F(BodyTest, AnInterpolatedObjectGlidesEveryFrameAndAnotherJumpsFromStepToStep) {
    for (const bool interpolated : {true, false}) {
        Body& body = Ball("Ball", {});
        body.SetUseGravity(false);
        body.SetInterpolated(interpolated);
        body.SetVelocity({6, 0, 0});
        RunFrames(3);
        std::set<int> moves;
        for (int frame = 0; frame < 30; ++frame) {
            const float before = body.Owner().Position().x;
            RunFrames(1);
            moves.insert(RoundToInt((body.Owner().Position().x - before) * 100));
        }
        // In hundredths: interpolated, each frame moves 6 / 60 = 0.1. Otherwise a frame moves a
        // whole step, 6 * 0.02 = 0.12, or nothing when no step falls into it.
        const std::set<int> expected = interpolated ? std::set{10} : std::set{0, 12};
        EXPECT_EQ(moves, expected) << interpolated;
        // Makes room for the next round's ball, which starts at the same place.
        body.Owner().DestroyNow();
    }
}

TEST_F(BodyTest, BouncesAndTellsBothSides) {
    TouchLog& floor = Listen(Floor());
    Body& ball = Ball("Ball", {0, 5.5f, 0});
    SphereOf(ball).SetMaterial({.bounciness = 0.5f, .bounceCombine = Combine::Maximum});
    TouchLog& heard = Listen(ball);
    // Stops at the first contact, so that the velocity read below is the rebound and not a later
    // state.
    for (int i = 0; i < 100 && heard.lines.empty(); ++i) Steps(1);
    EXPECT_NEAR(ball.Position().y, 0.5f, 1e-3f);
    // The ball falls 5 units until its radius of 0.5 meets the floor: the square root of 2 * 9.81
    // * 5 is 9.9. Bounciness 0.5 then returns half.
    EXPECT_NEAR(heard.speed, 9.9f, 0.2f);
    EXPECT_NEAR(ball.Velocity().y, heard.speed / 2, 1e-3f);
    EXPECT_EQ(heard.normal, Vec3(0, 1, 0));
    // The normal is told from each listener's own side, so the two are opposite.
    EXPECT_EQ(floor.normal, Vec3(0, -1, 0));
    Steps(300);
    EXPECT_EQ(ball.Velocity(), Vec3(0));
}

TEST_F(BodyTest, KinematicBodiesFollowTheirParentPushOthersAndSetOffTriggers) {
    Object& carrier = Object::Create("Carrier");
    Body& rider = Ball("Rider", {});
    rider.SetKinematic(true);
    rider.Owner().SetParent(&carrier);
    TouchLog& heard = Listen(rider);
    Box("Zone", {2, 0, 0}, Vec3(1)).SetTrigger(true);
    Box("Scenery", {4, 0, 0}, Vec3(1));
    Body& ball = Ball("Ball", {7, 0, 0});
    ball.SetUseGravity(false);
    for (int i = 1; i <= 80; ++i) {
        carrier.SetPosition({i * 0.1f, 0, 0});
        Steps(1);
    }
    // The rider is moved only through its parent, 0.1 a step. A kinematic body sets off the
    // trigger and hits the dynamic ball, but the static scenery in its way is not reported.
    EXPECT_THAT(heard.lines, ElementsAre("in Zone", "out Zone", "hit Ball"));
    EXPECT_THAT(rider.Position(), IsNear(Vec3(8, 0, 0), 1e-4f));
    // The rider ends at 8, and two radii of 0.5 put the pushed ball at about 9.
    EXPECT_GT(ball.Position().x, 8.9f);
}

TEST_F(BodyTest, SettingsThatAreSetAgainEveryStepChangeNothing) {
    Floor();
    const auto roll = [](bool again) {
        Body& ball = Ball("Ball", {0, 1, 0});
        SphereCollider& sphere = SphereOf(ball);
        const PhysicsMaterial material{.friction = 0.3f, .bounciness = 0.4f};
        sphere.SetMaterial(material);
        ball.SetDrag(1);
        ball.SetVelocity({3, 2, 1});
        TouchLog& heard = Listen(ball);
        std::vector<Vec3> path;
        for (int step = 0; step < 120; ++step) {
            // Sets the values already in force once more. If a setter rebuilt the shape, woke the
            // body or dropped its contacts, the path or the log would differ from the untouched
            // run.
            if (again) {
                ball.SetKinematic(false);
                ball.SetUseGravity(true);
                ball.SetDrag(1);
                ball.SetMass(1);
                ball.FreezeRotation(Axes::NONE);
                sphere.SetTrigger(false);
                sphere.SetMaterial(material);
                sphere.SetCenter({});
                sphere.SetRadius(0.5f);
                sphere.SetEnabled(true);
            }
            Steps(1);
            path.push_back(ball.Position());
        }
        std::vector<std::string> lines = heard.lines;
        // The number of stays is compared along with the lines, so a contact lost and found again
        // would show there as well.
        lines.push_back(std::to_string(heard.stays));
        ball.Owner().DestroyNow();
        return std::pair(path, lines);
    };
    const auto untouched = roll(false);
    // Makes sure that the run had a contact at all; without one the comparison would prove little.
    ASSERT_EQ(untouched.second.front(), "hit Floor");
    EXPECT_EQ(roll(true), untouched);
}

TEST_F(BodyTest, ASphereReshapedAtRunTimeRestsOnItsNewShape) {
    Floor();
    Body& ball = Ball("Ball", {0, 0.5f, 0});
    ball.FreezeRotation(Axes::ALL);
    // The lowest point of the sphere is y + center.y - radius, so at rest on the floor y = radius
    // - center.y: 1 - 0.5 = 0.5 for the second shape, 0.3 + 0.2 = 0.5 for the third. Rotation is
    // frozen, or an offset sphere would roll and change that height.
    const std::tuple<Vec3, float, float> shapes[] = {{Vec3(0, 0.5f, 0), 0.5f, 0},
                                                     {Vec3(0, 0.5f, 0), 1, 0.5f},
                                                     {Vec3(0, -0.2f, 0), 0.3f, 0.5f},
                                                     {Vec3(0), 0.5f, 0.5f}};
    for (const auto& [center, radius, height] : shapes) {
        SphereOf(ball).SetCenter(center);
        SphereOf(ball).SetRadius(radius);
        Steps(150);
        EXPECT_NEAR(ball.Position().y, height, 0.01f) << center.y << ", " << radius;
    }
}

TEST_F(BodyTest, ABodyMadeKinematicOnContactStopsWhereItIsAndItsSwitchedOffColliderLetsGo) {
    Body& creature = Ball("Creature", {});
    creature.SetKinematic(true);
    Body& box = Box("ToyBox", {0, 3, 0}, Vec3(1)).Owner().AddComponent<Body>();
    TouchLog& heard = Listen(box);
    heard.react = [&] {
        // Switching the collider off below sends another line, "off Creature", to this same
        // listener, which must not react again.
        if (heard.lines.back() != "hit Creature") return;
        box.SetKinematic(true);
        box.SetUseGravity(false);
        box.Owner().GetComponent<BoxCollider>()->SetEnabled(false);
    };
    Steps(100);
    EXPECT_THAT(heard.lines, ElementsAre("hit Creature", "off Creature"));
    // The box rests its half size of 0.5 on the creature's radius of 0.5, so it is caught at a
    // height of 1.
    EXPECT_NEAR(box.Position().y, 1, 0.05f);
    EXPECT_EQ(box.Velocity(), Vec3(0));
    const Vec3 caught = box.Position();
    // The collider overlaps or touches the creature again, but a kinematic body must not be pushed
    // by that.
    box.Owner().GetComponent<BoxCollider>()->SetEnabled(true);
    Steps(50);
    EXPECT_EQ(box.Position(), caught);
}

/// Lifts whatever body stays in the trigger on its object.
struct Updraft final : Component, IOverlapListener {
    void OnOverlapStay(Collider& other) override {
        // The collider may sit on a child, so the body is asked for rather than looked up on the
        // collider's object.
        Body* body = other.AttachedBody();
        if (body && !body->IsKinematic()) {
            body->AddForce({0, 1, 0});
            // Counted together with the force, so the final speed can be checked against the
            // number of pushes.
            ++lifts;
        }
    }
    int lifts = 0;
};

TEST_F(BodyTest, ATriggerFindsTheBodyOfWhatStaysInItAndAForceFromThereActsForOneStep) {
    BoxCollider& zone = Box("Zone", {}, {2, 2, 2});
    zone.SetTrigger(true);
    Updraft& updraft = zone.Owner().AddComponent<Updraft>();
    Object& ball = Make(R"(
        name: Ball
        position: [-3, 0, 0]
        components: [{Body: {gravity: false}}]
        children: [{name: Shell, components: [SphereCollider]}]
    )");
    Body& body = ball.RequireComponent<Body>();
    body.SetVelocity({2, 0, 0});
    Steps(200);
    // The ball overlaps the zone from x = -1.5 to 1.5, which at 2 units a second takes up to 75
    // steps.
    EXPECT_GT(updraft.lifts, 50);
    // Each push of 1 on a mass of 1 adds exactly 0.02, and the speed is the sum; a force lasting
    // longer than its step would exceed it.
    EXPECT_NEAR(body.Velocity().y, updraft.lifts * Time::PHYSICS_STEP, 1e-4f);
    const int lifts = updraft.lifts;
    body.SetKinematic(true);
    body.Owner().SetPosition({});
    Steps(5);
    EXPECT_EQ(updraft.lifts, lifts);
}

TEST_F(BodyTest, PairsCanBeIgnoredAndCollidersTurnedIntoTriggers) {
    BoxCollider& floor = Floor();
    Body& ball = Ball("Ball", {0, 0.5f, 0});
    TouchLog& heard = Listen(ball);
    floor.IgnoreCollision(SphereOf(ball));
    Steps(10);
    // Ten steps of free fall take it about 0.22 down from 0.5, into the floor.
    EXPECT_LT(ball.Position().y, 0.3f);
    EXPECT_THAT(heard.lines, IsEmpty());
    // Lifted from the other collider than the one that set it: the pair is ignored as a whole,
    // whichever side asks. The sunken ball is then pushed back up.
    SphereOf(ball).IgnoreCollision(floor, false);
    Steps(20);
    EXPECT_NEAR(ball.Position().y, 0.5f, 1e-3f);
    SphereOf(ball).SetTrigger(true);
    Steps(50);
    // Becoming a trigger swaps the contact for an overlap, and the new overlap is told before the
    // old contact ends. The ball then falls through and leaves.
    EXPECT_THAT(heard.lines, ElementsAre("hit Floor", "in Floor", "off Floor", "out Floor"));
}

TEST_F(BodyTest, ContentSetsLayersLocksAndCompoundBodies) {
    Floor().Owner().SetLayer("Ground");
    Box("Shelf", {0, 2, 0}, Vec3(1)).Owner().SetLayer("Toys");
    Object& cart = Make(R"(
        name: Cart
        position: [0, 4, 0]
        components: [{Body: {freezePosition: [X], freezeRotation: [X, Y, Z]}}]
        children: [{name: Wheel, position: [0, -1, 0], components: [{SphereCollider: {ignoreLayers: [Toys]}}]}]
    )");
    TouchLog& heard = cart.AddComponent<TouchLog>();
    cart.RequireComponent<Body>().SetVelocity({5, 0, 0});
    Steps(100);
    // The wheel hangs 1 below the cart and has a radius of 0.5, so the cart rests at 1.5. The
    // frozen x cancels the sideways speed, and the ignored layer lets the wheel fall through the
    // shelf. The log sits on the cart with the body and still hears the wheel on its child.
    EXPECT_THAT(cart.Position(), IsNear(Vec3(0, 1.5f, 0), 1e-3f));
    EXPECT_THAT(heard.lines, ElementsAre("hit Floor"));
    EXPECT_TRUE(Physics::CheckSphere({}, 0.1f, {{"Ground"}}));
    EXPECT_FALSE(Physics::CheckSphere({}, 0.1f, {{"Toys"}}));
}

TEST_F(BodyTest, ListenersMayThrowOrDestroy) {
    Floor();
    TouchLog& thrower = Listen(Ball("Thrower", {-2, 0.5f, 0}));
    TouchLog& destroyer = Listen(Ball("Destroyer", {0, 0.5f, 0}));
    Body& victim = Ball("Victim", {2, 0.5f, 0});
    // The victim touches the floor in the same step as the others, so its own news may still be
    // waiting when the destroyer removes it, and must then be dropped.
    Listen(victim).react = [] { ADD_FAILURE() << "told after its end"; };
    TouchLog& bystander = Listen(Ball("Bystander", {4, 0.5f, 0}));
    thrower.react = [] { throw std::runtime_error("ouch"); };
    destroyer.react = [&] { victim.Owner().DestroyNow(); };
    Steps(3);
    EXPECT_THAT(bystander.lines, ElementsAre("hit Floor"));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("ouch")));
}

TEST_F(BodyTest, APitOfBallsStaysInAndRepeatsExactly) {
    Floor();
    for (const float side : {-2.5f, 2.5f}) Box("Side", {side, 0, 0}, {1, 60, 9});
    const auto pour = [] {
        constexpr int BALLS = 24;
        std::vector<Body*> balls;
        balls.reserve(BALLS);
        // The balls start 1.1 apart in height, more than their diameter of 1, so none overlap. The
        // highest, at 26.3, is still below the top of the walls at 30.
        for (int i = 0; i < BALLS; ++i) balls.push_back(&Ball("Ball", {std::sin(i * 2.f), 1 + i * 1.1f, 0}));
        for (Body* ball : balls) ball->FreezePosition(Axes::Z);
        Steps(400);
        std::vector<Vec3> places;
        places.reserve(balls.size());
        for (Body* ball : balls) places.push_back(ball->Position());
        for (Body* ball : balls) EXPECT_LT(glm::length(ball->Velocity()), 0.2f);
        for (Body* ball : balls) ball->Owner().DestroyNow();
        return places;
    };
    const std::vector<Vec3> places = pour();
    // Exact equality: the second pour must match to the last bit, so nothing left over from the
    // destroyed balls may influence it.
    EXPECT_EQ(pour(), places);
    // The inner faces of the walls are at 2 and -2, so a radius of 0.5 keeps centres within 1.5; a
    // little sinking is allowed. The frozen z has to stay exactly 0.
    for (const Vec3& place : places) EXPECT_TRUE(std::abs(place.x) < 1.55f && place.y > 0.45f && place.z == 0);
}

TEST_F(BodyTest, ACapsuleComesToLieOnItsSide) {
    Floor();
    Object& capsule = Place<CapsuleCollider>("Capsule", {0, 2, 0}).Owner();
    // Tilted by about 34 degrees so that it topples instead of balancing. Lying flat, its centre
    // is one radius above the floor.
    capsule.SetRotation(glm::angleAxis(0.6f, Vec3(0, 0, 1)));
    Body& body = capsule.AddComponent<Body>();
    Steps(200);
    EXPECT_NEAR(body.Position().y, 0.5f, 0.01f);
}

TEST_F(BodyTest, SpringsPullBack) {
    Body& weight = Ball("Weight", {3, 10, 0});
    weight.SetDrag(3);
    Place<SpringJoint>("Hook", {0, 10, 0}).SetConnectedBody(&weight);

    BoxCollider& tip = Box("Rim", {20, 0, 0}, {0.3f, 0.3f, 1});
    // The collider sits 2 to the side of its object, so turning about the object swings it, and
    // the blast from above pushes it down.
    tip.SetCenter({2, 0, 0});
    Body& rim = tip.Owner().AddComponent<Body>();
    rim.Owner().AddComponent<SpringHinge>();
    Steps(2);
    rim.AddExplosionForce(500, {22, 1, 0}, 5);
    Steps(3);
    EXPECT_LT(tip.Bounds().Center().y, -0.1f);

    Steps(300);
    EXPECT_THAT(tip.Bounds().Center(), IsNear(Vec3(22, 0, 0), 0.01f));
    // The weight swings in from the side until drag has calmed it, and hangs where the spring's
    // pull equals its weight, 0.981 below the hook.
    EXPECT_THAT(weight.Position(), IsNear(Vec3(0, 10 - 0.981f, 0), 0.02f));
}

TEST_F(BodyTest, RaysHitNearestFirstTriggersIncluded) {
    Floor();
    Box("Zone", {0, 2, 0}, Vec3(1)).SetTrigger(true);
    Box("Around", {0, 10, 0}, Vec3(1));
    Place<SphereCollider>("Scaled", {0.6f, 5, 0}).Owner().SetLocalScale(Vec3(2));
    Place<SphereCollider>("Missed", {0.51f, 7, 0});

    RaycastHit buffer[10];
    std::vector<std::string> hits;
    // The direction has a length of 2, yet distances come out in world units. The box around the
    // starting point is not reported.
    for (const RaycastHit& hit : Physics::RaycastAll({0, 10, 0}, {0, -2, 0}, buffer)) {
        hits.push_back(fmt::format("{} {:.2f}", hit.collider->Owner().Name(), hit.distance));
    }
    // Scaled by 2 the sphere has a radius of 1, and 0.6 beside its centre its surface is 0.8 above
    // it: 10 - 5.8 = 4.2. The unscaled one is 0.51 away, just beyond its radius of 0.5.
    EXPECT_THAT(hits, ElementsAre("Scaled 4.20", "Zone 7.50", "Floor 10.00"));
    EXPECT_EQ(Physics::Raycast({0, 10, 0}, {0, -1, 0})->collider, buffer[0].collider);
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, 4));
}

}  // namespace

}  // namespace tests
