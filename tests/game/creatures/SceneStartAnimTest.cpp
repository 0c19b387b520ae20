/*
 * Runs a whole scene entrance, in which a puppet jumps along a curve, walks to its spot and grows,
 * and checks that the arrival is reported exactly once.
 */
#include "game/creatures/staging/SceneStartAnim.h"
#include "tests/support/GameTest.h"

namespace tests {
namespace {

using SceneEntrance = GameTest;

TEST_F(SceneEntrance, JumpsInWalksToItsSpotAndGrows) {
    Object& stage = Make(R"(
components:
  CurveAnimation: {curve: [[0, 0], [0.5, 2], [1, 0]]}
  SceneStartUnicornAnim: {target: Star, animations: Star, startPosition: [-8, 0], targetScale: 2, jumpTarget: Landing,
                          walkTarget: Spot, curveAnimation: ., groundedEffect: Puff, inTheAirAnimation: BodyInTheAir,
                          walkAnimation: BodyWalk01, idleAnimation: BodyIdle01}
children:
  - {name: Star, template: creatures/puppets/small}
  - {name: Landing, position: [-4, 0]}
  - {name: Spot, position: [0, -1]}
  - {name: Puff, template: effects/Poof, components: {ParticleSystem: {stopAction: None}}}
)");
    const Object& star = *stage.FindChild("Star");
    int arrivals = 0;
    The<SceneStartAnimBase>().StartAnimations([&] { ++arrivals; });

    // Half a second in, the puppet is near the top of its arc, whose curve peaks at 2.
    RunSeconds(0.5);
    EXPECT_GT(star.Position().y, 1.5f);
    RunSeconds(1);
    EXPECT_EQ(arrivals, 0);
    // The callback must come between 1.5 and 2.5 s, with the puppet exactly on its spot.
    RunSeconds(1);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(star.Position(), Vec3(0, -1, 0));
    EXPECT_EQ(star.LocalScale(), Vec3(2));
}

}  // namespace
}  // namespace tests
