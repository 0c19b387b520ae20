/*
 * Checks 2D colliders: which ones a query finds and in what order, how shapes follow their
 * objects, and how triggers and bodies behave. Depth plays no part in whether 2D shapes overlap;
 * it only orders the results, with smaller z in front. Queries are made right after a change,
 * without a step between, so they must see the current state, whereas trigger and contact lines
 * arrive only through Steps. The last test casts from the camera, where 2D and 3D colliders
 * compete by distance.
 */
#include "engine/core/Screen.h"
#include "engine/input/Pointers.h"
#include "engine/render/Camera.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace tests {

namespace {

using Physics2DTest = PhysicsTest;
using testing::ElementsAre;

// Does nothing when clicked; having a handler is what makes its object a target for the pointer.
struct Clickable final : Component, IPointerClickHandler {
    void OnPointerClick(const PointerEvent&) override {}
};

TEST_F(Physics2DTest, QueriesComeFrontFirstAndFollowChangesAtOnce) {
    auto& back = Place<BoxCollider2D>("Back", {0, 0, 1});
    auto& front = Place<CircleCollider2D>("Front", {0, 0, -0.0001f});
    auto& middle = Place<BoxCollider2D>("Middle");
    middle.SetTrigger(true);
    EXPECT_THAT(Physics2D::OverlapPointAll({0.1f, 0}), ElementsAre(&front, &middle, &back));
    // The point is 0.64 from the centre, outside the circle's radius of 0.5 but inside the box,
    // whose half size is 0.5.
    EXPECT_EQ(Physics2D::OverlapPoint({0.45f, 0.45f}), &middle);
    Collider2D* two[2];
    EXPECT_EQ(Physics2D::OverlapBox({0.7f, 0}, {0.5f, 0.5f}, two).size(), 2);
    // All three overlap the area, but the buffer holds two, and the hindmost is the one left out.
    EXPECT_THAT(two, ElementsAre(&front, &middle));
    Collider2D* ten[10];
    EXPECT_THAT(Physics2D::OverlapCircle({0.7f, 0}, 0.3f, ten), ElementsAre(&front, &middle, &back));

    front.SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({}), &middle);
    front.SetEnabled(true);
    Object& parent = Object::Create("Parent");
    front.Owner().SetParent(&parent);
    front.SetOffset({2, 0});
    parent.SetLocalScale({-2, 1, 1});
    // The parent's scale carries the offset of 2 to x = -4. The circle stays round and takes the
    // larger scale without its sign, so its radius is 0.5 * 2 = 1, which contains a height of 0.9.
    EXPECT_EQ(Physics2D::OverlapPoint({-4, 0.9f}), &front);
    // The lower edge of this circle is at 1.6 - 0.5 = 1.1, just above the radius of 1.
    EXPECT_EQ(Physics2D::OverlapCircle({-4, 1.6f}, 0.5f), nullptr);
}

TEST_F(Physics2DTest, ABoxQueryKeepsTheFrontmostThatFitItsBufferAndBoundsFollowTheObject) {
    std::vector<Collider2D*> stack;
    for (const float z : {0.3f, -0.2f, 0.1f, 0.5f, -0.4f, 0.2f, 0.f}) {
        auto& item = Place<BoxCollider2D>(fmt::format("Item {}", z), {0.2f, 0.1f, z});
        item.SetSize({0.3f, 0.3f});
        // An exact comparison is fine here, as z comes from the same literal.
        item.SetTrigger(z == 0.1f);
        stack.push_back(&item);
    }
    // Lies in front of the whole stack but beside the queried area, so it must not take a place in
    // the buffer.
    Place<CircleCollider2D>("Aside", {1, 0, -1}).SetRadius(0.2f);
    std::ranges::sort(stack, {}, [](Collider2D* c) { return c->Owner().Position().z; });

    Collider2D* five[5];
    EXPECT_THAT(Physics2D::OverlapBox({}, {0.5f, 0.5f}, five),
                ElementsAre(stack[0], stack[1], stack[2], stack[3], stack[4]));
    EXPECT_EQ(Physics2D::OverlapBox({}, {0.5f, 0.5f}), stack[0]);
    for (Collider2D* c : {stack[1], stack[4]}) c->Owner().SetLayer("Care");
    EXPECT_THAT(Physics2D::OverlapBox({}, {0.5f, 0.5f}, five, {{"Care"}}), ElementsAre(stack[1], stack[4]));

    auto& scaled = *stack[6];
    scaled.SetOffset({1, 0});
    scaled.Owner().SetLocalScale({2, 3, 1});
    const Rect bounds = scaled.Bounds();
    // The offset is scaled with the object: the centre is 0.2 + 1 * 2 = 2.2 and 0.1, the half
    // sizes 0.15 * 2 = 0.3 and 0.15 * 3 = 0.45.
    EXPECT_THAT(Vec3(bounds.min, 0), IsNear(Vec3(1.9f, -0.35f, 0), 1e-4f));
    EXPECT_THAT(Vec3(bounds.max, 0), IsNear(Vec3(2.5f, 0.55f, 0), 1e-4f));
    EXPECT_TRUE(scaled.OverlapPoint({2.45f, 0.5f}));
    EXPECT_FALSE(scaled.OverlapPoint({0.2f, 0.1f}));
}

TEST_F(Physics2DTest, PolygonsMayBeConcave) {
    auto& cup = Place<PolygonCollider2D>("Cup");
    // A cup with a notch between x = 1 and 2 above y = 1. The last point lies in the middle of the
    // bottom edge and must not upset the shape.
    cup.SetPoints({{0, 0}, {0, 3}, {1, 3}, {1, 1}, {2, 1}, {2, 3}, {3, 3}, {3, 0}, {1.5f, 0}});
    for (int x = -1; x < 4; ++x) {
        for (int y = -1; y < 4; ++y) {
            // Tests the centre of each unit cell, so no point falls on an edge. In the middle
            // column only the bottom cell is filled.
            const bool inside = x >= 0 && x < 3 && y >= 0 && y < 3 && (x != 1 || y == 0);
            EXPECT_EQ(cup.OverlapPoint(Vec2(x, y) + 0.5f), inside) << x << ", " << y;
        }
    }
    RaycastHit2D hits[2];
    ASSERT_EQ(Physics2D::RaycastAll({1.5f, 5}, {0, -1}, hits).size(), 1);
    // The ray enters the notch and meets its floor at y = 1. A convex hull would have stopped it
    // at 3, after a distance of 2.
    EXPECT_NEAR(hits[0].distance, 4, 1e-3f);
    EXPECT_THROW(cup.SetPoints({{0, 0}, {1, 1}}), std::invalid_argument);
}

TEST_F(Physics2DTest, TriggersNeedNoBodies) {
    auto& sponge = Place<CircleCollider2D>("Sponge", {0.8f, 0, -3});
    TouchLog& heard = Listen(Place<BoxCollider2D>("Mane"));
    Steps(2);
    // They overlap from the start, but neither is a trigger nor has a body, so nothing is told.
    EXPECT_TRUE(heard.lines.empty());
    sponge.SetTrigger(true);
    Steps(3);
    // The bounding boxes still overlap, but the nearest corner of the box, (0.5, 0.5), is 0.57
    // from the centre, more than the radius.
    sponge.Owner().SetPosition({0.9f, 0.9f, -3});
    Steps(2);
    EXPECT_THAT(heard.lines, ElementsAre("in Sponge", "out Sponge"));
    // Of the three steps as a trigger the first tells of entering and the other two of staying.
    EXPECT_EQ(heard.stays, 2);
}

TEST_F(Physics2DTest, APartBreaksOffSpinsAndLands) {
    auto& ground = Place<BoxCollider2D>("Ground", {0, -3.5f, 0});
    ground.SetSize({40, 1});
    Body2D& part = Place<BoxCollider2D>("Part", {0, 0, -2}).Owner().AddComponent<Body2D>();
    part.Owner().SetLocalScale({-1, 1, 1});
    part.SetKinematic(true);
    TouchLog& heard = Listen(part);
    Steps(10);
    EXPECT_EQ(part.Owner().Position().y, 0);

    part.SetKinematic(false);
    part.SetMass(4);
    part.AddForce({0, -4}, ForceMode::Impulse);
    part.AddTorque(2, ForceMode::Impulse);
    Steps(1);
    // The impulse gives -4 / 4 = -1, and one step of gravity adds -9.81 * 0.02 = -0.196.
    EXPECT_NEAR(part.Velocity().y, -1.196f, 1e-3f);
    // A square of side 1 and mass 4 has a moment of inertia of 4 * (1 + 1) / 12 = 0.667, and 2 /
    // 0.667 = 3. The mass therefore has to be set before the impulses, and the mirrored scale must
    // not turn the spin round.
    EXPECT_NEAR(part.AngularVelocity(), 3, 0.01f);
    Steps(200);
    // The top of the ground is at -3.5 + 0.5 = -3, and half the part's size puts its centre at
    // -2.5.
    EXPECT_NEAR(part.Owner().Position().y, -2.5f, 0.03f);
    EXPECT_EQ(part.Owner().Position().z, -2);
    EXPECT_EQ(heard.lines.back(), "hit Ground");
    EXPECT_THAT(heard.normal, IsNear(Vec3(0, 1, 0), 0.01f));

    ground.Owner().DestroyNow();
    // A part at rest has to notice that its support is gone and fall on.
    Steps(50);
    EXPECT_LT(part.Owner().Position().y, -6);
}

TEST_F(Physics2DTest, APointerHitsTheNearestColliderOfEitherKind) {
    Place<Camera>("Camera", {3, 0, -10});
    auto& flat = Place<BoxCollider2D>("Flat", {3, 0, 0});
    auto& round = Place<SphereCollider>("Round", {3, 0, 1});
    const auto hit = [] { return Pointers::Raycast(Screen::Size() / 2.f); };
    EXPECT_EQ(hit().object.Get(), &flat.Owner());
    round.Owner().SetPosition({3, 0, 0.25f});
    // The sphere now reaches forward to z = 0.25 - 0.5 = -0.25, nearer to the camera than the flat
    // box, but it has no handler and is passed over. Once it has one, it takes the hit.
    EXPECT_EQ(hit().object.Get(), &flat.Owner()) << "scenery hides nothing";
    round.Owner().AddComponent<Clickable>();
    EXPECT_EQ(hit().object.Get(), &round.Owner());
    EXPECT_THAT(hit().worldPosition, IsNear(Vec3(3, 0, -0.25f), 1e-3f));
}

}  // namespace

}  // namespace tests
