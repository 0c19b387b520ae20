/*
 * Particle systems, lines and trails run for set times and are then judged by their counts, their
 * particles' values or the colour of single screen pixels. A test sets the fields first and runs
 * frames afterwards, as a birth uses the values standing at that moment. The expected figures
 * follow from rate, speed, scale and time, at sixty default frames a second.
 */
#include "engine/render/effects/LineRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/TrailRenderer.h"
#include "tests/engine/render/RenderTest.h"

namespace tests {
namespace {

class EffectsTest : public RenderTest {
protected:
    /// Its particles are white squares one unit across.
    static ParticleSystem& AddSystem(Object* parent = nullptr) {
        ParticleSystem& system = Add<ParticleSystem>({0, 0, 0}, parent);
        system.pictures = {Picture::FromImage(Image(100, 100, {255, 255, 255, 255}))};
        return system;
    }
};

struct StopCounter : Component, IParticleStopListener {
    void OnParticleSystemStopped() override { ++stops; }
    int stops = 0;
};

TEST_F(EffectsTest, EmitsTheSameWhateverTheFrameRate) {
    for (const int framesPerSecond : {4, 60}) {
        ParticleSystem& system = AddSystem();
        system.loop = true;
        system.duration = 0.4f;
        system.rate = 10.5f;
        system.burst = 100;
        system.bursts = {{0.3f, 30}};
        system.maxParticles = 1000;
        system.startLifetime = 9;
        for (int frame = 0; frame < framesPerSecond; ++frame) App::RunFrame(1.0 / framesPerSecond);
        // One second holds 10.5 particles of steady rate, cut to 10, cycle starts at 0, 0.4 and
        // 0.8, and timed bursts at 0.3 and 0.7: 370 in all. At four frames a second a 0.25 step
        // can cross a cycle's end, which must neither drop nor repeat a burst.
        EXPECT_EQ(system.ParticleCount(), 10 + 3 * 100 + 2 * 30);
    }
}

TEST_F(EffectsTest, TheStopActionWaitsForTheSystemsBelowAndRunsOnce) {
    // Held by handle, not by reference, because the destroy action ends this object and the handle
    // must then turn false.
    const Handle<ParticleSystem> system = AddSystem();
    ParticleSystem& child = AddSystem(&system->Owner());
    const StopCounter& counter = system->Owner().AddComponent<StopCounter>();
    system->stopAction = ParticleStopAction::Callback;
    system->duration = 0.1f;
    child.loop = child.prewarm = true;
    child.rate = 20;
    RunFrames();
    EXPECT_NEAR(child.ParticleCount(), 20, 2);

    RunSeconds(2);
    system->Stop();
    RunSeconds(0.5);
    EXPECT_EQ(counter.stops, 0);
    // Particles of the child outlive the half second after Stop and hold the callback back; a
    // tenth of their remaining time runs out within the next 0.2 seconds.
    for (Particle& particle : child.Particles()) particle.remainingLifetime *= 0.1f;
    RunSeconds(0.2);
    EXPECT_EQ(counter.stops, 1);

    child.loop = false;
    system->stopAction = ParticleStopAction::Destroy;
    system->Play();
    RunSeconds(1.5);
    EXPECT_TRUE(system);
    RunSeconds(1);
    EXPECT_FALSE(system);
}

TEST_F(EffectsTest, EachParticleStartsFromTheRangesAsTheyStandAtItsBirth) {
    ParticleSystem& system = AddSystem();
    system.loop = true;
    system.duration = 1;
    system.burst = 200;
    system.maxParticles = 1000;
    system.startLifetime = {1, 3};
    system.startSize = {0.5f, 1.5f};
    system.startColor = Gradient({{0, {1, 0, 0, 1}}, {1, {0, 0, 1, 1}}});
    RunFrames();
    float shortest = 9, longest = 0, smallest = 9, largest = 0, reddest = 0, bluest = 0;
    for (const Particle& particle : system.Particles()) {
        shortest = std::min(shortest, particle.lifetime), longest = std::max(longest, particle.lifetime);
        smallest = std::min(smallest, particle.size), largest = std::max(largest, particle.size);
        reddest = std::max(reddest, particle.color.r), bluest = std::max(bluest, particle.color.b);
        EXPECT_NEAR(particle.color.r + particle.color.b, 1, 1e-4f);
    }
    // If draws are even, all 200 miss the lowest twentieth of the range, 1 to 1.1, with a chance
    // of 0.95 to the power 200, about 0.00004.
    EXPECT_TRUE(shortest >= 1 && shortest < 1.1f && longest <= 3 && longest > 2.9f) << shortest << " " << longest;
    EXPECT_TRUE(smallest >= 0.5f && smallest < 0.55f && largest <= 1.5f && largest > 1.45f);
    EXPECT_GT(std::min(reddest, bluest), 0.95f);

    // What is changed applies to the particles born after it, and live ones keep theirs.
    system.startLifetime = 5;
    system.startColor = Gradient(Color{0, 1, 0, 1});
    RunSeconds(1);
    const auto born = std::ranges::count_if(
        system.Particles(), [](const Particle& particle) { return particle.lifetime == 5 && particle.color.g == 1; });
    EXPECT_EQ(born, 200);
    EXPECT_GT(system.ParticleCount(), 200);
}

TEST_F(EffectsTest, ParticlesTakeTheObjectsScaleAndOnlyLocalOnesFollowIt) {
    for (const ParticleSpace space : {ParticleSpace::World, ParticleSpace::Local}) {
        ParticleSystem& system = AddSystem();
        system.space = space;
        system.color = RED;
        system.burst = 1;
        system.startLifetime = 9;
        system.startSpeed = 4;
        system.shape = {.direction = 0, .spread = 0, .rotation = {0, 180, 0}};
        system.Owner().SetLocalScale(0.5f);
        // The first frame brings the birth and sixty more the travel: speed 4 at half scale for
        // one second is 2 units, turned to the left by the 180 degrees about y.
        RunFrames(61);
        system.Owner().SetY(2);

        const Vec2 middle(-2, space == ParticleSpace::Local ? 2 : 0);
        // A unit square at half scale reaches 0.25 from its middle, so 0.2 lies inside and 0.3
        // outside.
        EXPECT_EQ(ColorAt(middle + 0.2f), RED);
        EXPECT_NE(ColorAt(middle + 0.3f), RED);
        system.Owner().DestroyNow();
    }
}

TEST_F(EffectsTest, ALineHasItsWidthAndOutline) {
    LineRenderer& line = Add<LineRenderer>({0, 1, 0});
    // The repeated point makes a segment without direction, which must not spoil the corner.
    line.points = {{-2, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, -2, 0}};
    line.useWorldSpace = false;
    line.width = 0.4f;
    line.color = RED;
    line.outlineWidth = 0.2f;
    line.outlineColor = BLUE;
    EXPECT_EQ(ColorAt({-1, 1.1f}), RED);
    EXPECT_EQ(ColorAt({0.3f, 0}), BLUE);
    // This point is 0.42 from the corner at (0, 1), beyond the 0.4 that a round join would reach,
    // so the outline has to fill the corner out.
    EXPECT_EQ(ColorAt({0.3f, 1.3f}), BLUE);
}

TEST_F(EffectsTest, ATrailCoversItsTimeAndThenFades) {
    TrailRenderer& trail = Add<TrailRenderer>({-3, 0, 0});
    trail.time = 0.5f;
    trail.width = 0.6f;
    trail.color = GREEN;
    for (int frame = 0; frame < 60; ++frame) {
        trail.Owner().Translate({0.1f, 0, 0});
        RunFrames();
    }
    // Sixty steps of 0.1 end at x = 3, and half a second keeps the last 3 units, so the tail is
    // near x = 0.
    EXPECT_EQ(ColorAt({1, 0}), GREEN);
    EXPECT_NE(ColorAt({-0.2f, 0}), GREEN);
    trail.emitting = false;
    RunSeconds(0.6);
    EXPECT_TRUE(trail.WorldBounds().IsEmpty());
}

}  // namespace
}  // namespace tests
