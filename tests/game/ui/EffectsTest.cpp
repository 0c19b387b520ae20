/*
 * Builds small widget trees from inline YAML, starts an effect on them, runs simulated time and
 * compares colours, scales, positions, sounds and particle states with what is due at that moment.
 * The suites are aliases of WidgetTest, so the tests add no shared state and differ in the text
 * they build from. The spans given to RunSeconds fit around the delays and durations in that text,
 * so a change to one of these moves the moments at which the checks hold.
 */
#include "game/ui/effects/ParticleEffects.h"
#include "game/ui/effects/ParticlesController.h"
#include "game/ui/effects/ParticlesDatabase.h"
#include "game/ui/effects/ParticlesPlayer.h"
#include "game/ui/lerps/ColorLerp.h"
#include "game/ui/lerps/LerpColor.h"
#include "game/ui/lerps/LerpScale.h"
#include "game/ui/progress/GenericProgressBarUI.h"
#include "game/ui/progress/ProgressBarWithParticles.h"
#include "tests/game/ui/WidgetTest.h"

namespace tests {
namespace {

using testing::ElementsAre;

using Lerps = WidgetTest;

TEST_F(Lerps, AFlashGoesThereAndBackAndCanBeStartedAgain) {
    Make("components: {Sprite: {}, LerpColor: {sprite: .}, LerpColorMultiple: {colorLerps: .}}");
    // The second round shows that a finished flash is back in Neutral and can be started again;
    // one round would miss a lerp that stays stuck after its return.
    for (int flash = 0; flash < 2; ++flash) {
        The<LerpColorMultiple>().StartLerp();
        RunSeconds(0.2);
        EXPECT_NEAR(The<Sprite>().color.g, 0, 0.02);
        RunSeconds(0.25);
        EXPECT_EQ(The<Sprite>().color, Color::White());
        EXPECT_EQ(The<LerpColor>().State(), LerpState::Neutral);
    }
}

TEST_F(Lerps, AnEndlessPulseStaysWhereItIsEnded) {
    Make("{name: Tag, scale: 2, components: [LerpScale]}");
    The<LerpScale>().StartCustomLerp(LerpState::Lerp, 1, 0, 0.2f, 0);
    RunSeconds(5);
    // Half a second after this call the scale is still about 2.2, so ending a pulse keeps the size
    // reached and does not restore the 2 the object was built with.
    The<LerpScale>().EndLerp();
    RunSeconds(0.5);
    EXPECT_NEAR(ScaleOf("Tag"), 2.2, 0.02);
}

TEST_F(Lerps, APopGrowsFromNothingAndCompletesOnce) {
    Make(R"(
name: Pop
components: {LerpScale: {lerpState: ScaleToCurve, animationCurveTemplate: ui/curves, onComplete: Done.SetActive(true)}}
children: [{name: Done, active: false}]
)");
    EXPECT_EQ(ScaleOf("Pop"), 0);
    RunSeconds(0.6);
    EXPECT_TRUE(Named("Done").IsActive());
    // Switching Done off again turns it into a detector: if onComplete ran a second time in the
    // next second, Done would be active once more.
    Named("Done").SetActive(false);
    RunSeconds(1);
    EXPECT_FALSE(Named("Done").IsActive());
    EXPECT_NEAR(ScaleOf("Pop"), 1, 1e-3);
}

TEST_F(Lerps, ListedImagesPopInAfterTheirDelayAndOneWanders) {
    MakeUI(
        R"([{name: Sky, components: {RectTransform: {size: 200}, AnimatedImage: {objList: Star, minDelay: 0.5, maxDelay: 0.6},
                                       LerpPosition: {bounds: ., obj: Star, nextLerpState: Random, lerpCount: 0}},
               children: [{name: Star, components: [RectTransform, LerpScale, LerpColor]}]}])");
    RunSeconds(0.2);
    EXPECT_EQ(ScaleOf("Star"), 0);
    // The bounds are a square of 200, so the farthest corner lies sqrt(100² + 100²) = 141.4 from
    // its centre; 142 is the limit for a point inside.
    EXPECT_THAT(glm::length(Named("Star").LocalPosition()), testing::AllOf(testing::Gt(0), testing::Lt(142)));
    RunSeconds(1);
    EXPECT_NEAR(ScaleOf("Star"), 1, 0.01);
}

TEST_F(Lerps, ATimedBlendIgnoresAnotherButYieldsToTheHand) {
    Make("components: {Sprite: {}, ColorLerp: {targetSprite: .}}");
    auto& lerp = The<ColorLerp>();
    lerp.BeginColorLerp(Color::Black(), 1);
    // This call must be ignored while the first blend runs. White over 0.1 s would give 1 after
    // half a second, whereas black over 1 s is halfway at 0.5.
    lerp.BeginColorLerp(Color::White(), 0.1f);
    RunSeconds(0.5);
    EXPECT_NEAR(lerp.GetFinalColor().r, 0.5, 0.02);
    lerp.LerpManually(Color::White(), 0.2f);
    // Manual steps start from the colour at takeover and do not pile up: 0.5 + (1 - 0.5) * 0.5 =
    // 0.75, while stacking 0.2 and then 0.5 would give 0.8. The second that follows shows that the
    // timed blend has let go.
    lerp.LerpManually(Color::White(), 0.5f);
    RunSeconds(1);
    EXPECT_NEAR(lerp.GetFinalColor().r, 0.75, 0.02);
}

using SharedEffects = WidgetTest;

TEST_F(SharedEffects, CopiesGoOrCallBackWhenTheyStop) {
    // No database has been built yet, so the call must pass without creating anything.
    ParticlesDatabase::PlayParticlesAt(ParticlesType::Poof, {});
    EXPECT_FALSE(Object::Find("Poof"));

    Object& holder = Make("{template: ui/particles-database, position: [5, 0]}");
    ParticlesDatabase::PlayParticlesAt(ParticlesType::Poof, {1, 2, 0}, &holder);
    ParticlesDatabase::PlayParticlesAt(ParticlesType::Poof, {}, &holder);
    int stops = 0;
    ParticlesPlayer::PlayParticlesCallback(ParticlesDatabase::GetParticles(ParticlesType::PickupStars), {}, &holder,
                                           [&] { ++stops; });
    ASSERT_EQ(holder.ChildCount(), 3);
    // The place given is in world space. The holder stands at x = 5, so taking it as local would
    // put the copy at x = 6.
    EXPECT_EQ(holder.Child(0).Position(), Vec3(1, 2, 0));
    RunSeconds(4);
    EXPECT_EQ(holder.ChildCount(), 1);
    EXPECT_EQ(stops, 1);
}

TEST_F(SharedEffects, TheEndSetFollowsTheStartSetUnlessItIsStopped) {
    Make(R"(
name: Show
components:
  ParticlesController: {}
  ParticleEffects:
    startParticles: {startDelay: 0.5, sfx: "audio/ui#poof", delay: 0.5, delayedSfx: "audio/ui#sparkles"}
    endParticles: {particles: Finale}
children: [{name: Finale, components: {ParticleSystem: {pictures: "effects/effects#puff", loop: true, rate: 5, playOnActivation: false}}}]
)");
    // The stopped round comes first because Finale loops: once the full round has started it, it
    // would still be emitting when the other round checks for silence.
    for (const bool stopped : {true, false}) {
        The<ParticleEffects>().PlayEffects();
        RunSeconds(0.3);
        // At 0.3 s the start delay of 0.5 s is still running, so the stop must cancel both sounds
        // and the end set. Without it both sounds have started by 1.3 s.
        if (stopped) The<ParticleEffects>().StopEffects();
        RunSeconds(1);
        EXPECT_EQ(SoundsStarted(), stopped ? 0u : 2u);
        EXPECT_EQ(The<ParticleSystem>().IsEmitting(), !stopped);
    }
    // The controller was built without particles, so Play reports an error that names its object.
    The<ParticlesController>().Play();
    EXPECT_THAT(TakeErrors(), ElementsAre("Particles not found Show"));
}

TEST_F(SharedEffects, AJetPlaysWithItsSoundAndUndoesItsParentsTurn) {
    Make(R"(
rotation: 30
children:
  - components:
      ParticleSystem: {pictures: "effects/effects#puff", loop: true, rate: 5, playOnActivation: false}
      SimpleParticlesWithSfx: {particles: ., sfxInfo: {sfx: "audio/ui#poof"}}
      AutoRotateParticles: {target: .}
)");
    The<SimpleParticlesWithSfx>().Play();
    RunFrames();
    EXPECT_TRUE(The<ParticleSystem>().IsEmitting());
    EXPECT_EQ(SoundsStarted(), 1u);
    // The parent is turned by 30 degrees, and a start rotation of -30 cancels that.
    EXPECT_NEAR(The<ParticleSystem>().startRotation.min, -30, 1e-3);
}

TEST_F(SharedEffects, AShineSweepsOnceInEachInterval) {
    Make("components: {Sprite: {}, ShinySprite: {sr: ., duration: 1, timeInterval: 4}}");
    RunSeconds(4);
    int sweeps = 0;
    // At 60 frames a second this is 12 s, or three intervals of 4 s, with three frames to spare.
    for (int frame = 0; frame < 12 * 60 + 3; ++frame) {
        const float before = The<Sprite>().material.scroll.x;
        RunFrames();
        // A sweep is counted in the frame where the scroll passes zero from below, so it counts
        // once however many frames it lasts.
        sweeps += before < 0 && The<Sprite>().material.scroll.x >= 0;
    }
    EXPECT_EQ(sweeps, 3);
}

using Bars = WidgetTest;

TEST_F(Bars, TheSparkRidesTheFrontWhileTheValueChanges) {
    MakeUI(
        R"([{components: {RectTransform: {}, ProgressBarWithParticles: {targetPs: Spark, lerpFrom: From, lerpTo: To}},
               children: [{name: From, position: [-100, 0]}, {name: To, position: [100, 0]},
                          {name: Spark, components: {ParticleSystem: {pictures: "effects/effects#puff", loop: true, playOnActivation: false}}}]}])");
    The<ProgressBar>().SetValue(0.75f);
    RunSeconds(0.4);
    EXPECT_TRUE(The<ParticleSystem>().IsEmitting());
    // The front lies at -100 + 0.75 * 200 = 50. The spark is already there at 0.4 s but still
    // emits, and has stopped by 0.6 s.
    EXPECT_EQ(Named("Spark").LocalPosition().x, 50);
    RunSeconds(0.2);
    EXPECT_FALSE(The<ParticleSystem>().IsEmitting());
}

TEST_F(Bars, AnEasedFillEndsExactlyFull) {
    MakeUI("[{components: {RectTransform: {}, UIImage: {fillAmount: 0.2}, GenericProgressBarUI: {fillImage: .}}}]");
    // A fraction above 1 must be held to 1. Three frames later the fill is still on its way, which
    // rules out a jump, and the final comparison is exact.
    The<GenericProgressBarUI>().SetFraction(1.5f);
    RunFrames(3);
    EXPECT_THAT(The<UIImage>().fillAmount, testing::AllOf(testing::Gt(0.2), testing::Lt(0.9)));
    RunSeconds(2);
    EXPECT_EQ(The<UIImage>().fillAmount, 1);
}

}  // namespace
}  // namespace tests
