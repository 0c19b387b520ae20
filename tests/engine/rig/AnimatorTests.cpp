/*
 * An animator is stepped through the states of a small two-level object, and the tests read back
 * what its clips did to positions, scale, picture and activity. The first test drives Step by hand
 * for exact times, the second runs whole frames so that enabling and activation count too.
 */
#include "engine/render/Sprite.h"
#include "engine/rig/Animator.h"
#include "tests/engine/rig/RigTest.h"

namespace tests {
namespace {

struct Rider final : Component {
    void Describe(Fields& fields) override {
        // The name under which the Ride clip's event at time 1 finds this method.
        fields.Method("Landed", [this] { ++landings; });
    }
    int landings = 0;
};

class Animators : public RigTest {
protected:
    // Declared first, since the members below are initialised from it.
    Object& slide = Make(R"(
name: Slide
components:
  - Animator:
      start: Idle
      triggers: {Go: Ride}
      clips:
        Idle: {length: 1, loop: true, Seat.y: {wave: 1}}
        Ride:
          next: Idle
          Seat.x: {0: 0, 1: 4 Linear}
          Seat.squash: 0.5
          Seat.alpha: 0.5
          Seat.picture: {0: "doll#eyes", 0.5: "doll#eyes.closed"}
          Seat/Puff.active: {0: false, 0.5: true}
          events: {1: Landed}
        Rise: {y: {0: 0, 1: 3}}
children:
  - name: Seat
    position: [9, 5, 2]
    components: [{Sprite: {picture: "doll#body"}}]
    children: [{name: Puff, active: false}]
)");
    Animator& animator = slide.RequireComponent<Animator>();
    Object& seat = slide.Child(0);
    Sprite& sprite = seat.RequireComponent<Sprite>();
};

TEST_F(Animators, AStateKeysItsObjectsCallsItsEventsAndIsUndoneByTheNext) {
    const Rider& rider = slide.AddComponent<Rider>();
    animator.Step(0.25f);
    // A quarter of the way through the wave is its peak, added to the resting height: 5 + 1 = 6.
    EXPECT_THAT(seat.LocalPosition(), IsAt(9, 6));

    animator.SetTrigger("Go");
    animator.Step(0.75f);
    // Keys replace the resting x: three quarters of 4 is 3, not 9 + 3. The height is back at 5 as
    // Idle's wave is undone.
    EXPECT_EQ(seat.LocalPosition(), Vec3(3, 5, 2));
    // A squash to 0.5 widens by 1 / 0.5 = 2.
    EXPECT_EQ(seat.LocalScale(), Vec3(2, 0.5f, 1));
    EXPECT_EQ(sprite.color.a, 0.5f);
    EXPECT_EQ(sprite.picture.Name(), "doll#eyes.closed");
    EXPECT_TRUE(seat.Child(0).IsActive());

    animator.Step(0.5f);
    EXPECT_EQ(rider.landings, 1);
    EXPECT_EQ(animator.CurrentState(), "Idle");
    // Ride ends halfway through this step. Height 5, not 6, shows that Idle starts at zero without
    // the 0.25 left over.
    EXPECT_THAT(seat.LocalPosition(), IsAt(9, 5));
    EXPECT_EQ(seat.LocalScale(), Vec3(1));
    EXPECT_EQ(sprite.picture.Name(), "doll#body");
    EXPECT_FALSE(seat.Child(0).IsActive());
}

TEST_F(Animators, ItStandsStillWhileDisabledHoldsItsLastPoseAndStartsOverWithItsObject) {
    // No trigger of this name is listed, so the state with that name is entered.
    animator.SetTrigger("Rise");
    animator.speed = 2;
    RunFrames(15);
    animator.SetEnabled(false);
    RunFrames(15);
    // Fifteen frames at double speed cover half of the clip; the fifteen disabled ones add
    // nothing.
    EXPECT_NEAR(slide.LocalPosition().y, 1.5f, 1e-3);
    animator.SetEnabled(true);
    RunSeconds(2);
    EXPECT_EQ(slide.LocalPosition().y, 3);

    slide.SetActive(false);
    slide.SetActive(true);
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_EQ(slide.LocalPosition().y, 0);

    EXPECT_EQ(animator.ClipLength("Ride"), 1);
    // Asking for an unknown length gives 0 quietly; the single error below comes from Play.
    EXPECT_EQ(animator.ClipLength("Fall"), 0);
    animator.Play("Fall");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("no state 'Fall'")));
}

}  // namespace
}  // namespace tests
