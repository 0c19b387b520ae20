/*
 * Times physics steps in a room of walking creatures, and a 2D overlap query in the same room.
 * BuildRoom begins the app and lets the room settle before anything is timed, and each benchmark
 * ends the app itself after its loop.
 */
#include <benchmark/benchmark.h>

#include "bench/Creatures.h"
#include "engine/core/App.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsModule.h"

namespace engine {

namespace {

template <class T>
T& Make(Vec3 position) {
    Object& object = Object::Create("Thing");
    object.SetPosition(position);
    return object.AddComponent<T>();
}

/// A sloping floor with walking creatures, and a hundred things to touch.
void BuildRoom(int64_t creatures) {
    App::Begin();
    StartPhysicsModule();
    // Half a unit down and one unit thick, the floor has its top at y = 0 before it is tilted.
    auto& floor = Make<BoxCollider>({0, -0.5f, 0});
    floor.SetSize({80, 1, 40});
    floor.Owner().SetAngles({-20, 0, 0});
    // Walker tests for ground on this layer alone; without it the creatures would never be pushed.
    floor.Owner().SetLayer("Ground");
    for (int i = 0; i < 100; ++i)
        Make<BoxCollider2D>({Random::Range(-30.f, 30.f), Random::Range(-3.f, 3.f), 0}).SetTrigger(true);
    for (int i = 0; i < creatures; ++i) {
        Object& creature = Make<SphereCollider>({Random::Range(-15.f, 15.f), 3, Random::Range(-5.f, 3.f)}).Owner();
        creature.AddComponent<CircleCollider2D>();
        bench::MakeItWalk(creature);
    }
    // The creatures start at a height of 3, so these untimed frames let them fall and begin to
    // walk. A frame lasts exactly one physics step.
    for (int i = 0; i < 100; ++i) App::RunFrame(Time::PHYSICS_STEP);
}

void PhysicsStep(benchmark::State& state) {
    BuildRoom(state.range(0));
    for ([[maybe_unused]] auto _ : state) App::RunFrame(Time::PHYSICS_STEP);
    App::End();
}
BENCHMARK(PhysicsStep)->Arg(40)->Arg(160)->Unit(benchmark::kMicrosecond);

void PhysicsDropQuery(benchmark::State& state) {
    BuildRoom(40);
    // The query can report at most five colliders, however many of the hundred triggers overlap
    // the box.
    Collider2D* found[5];
    for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(Physics2D::OverlapBox({0, 0}, {0.5f, 0.5f}, found));
    App::End();
}
BENCHMARK(PhysicsDropQuery)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace engine
