/*
 * Advances the global clocks once per frame in BeginFrame, then lets NextPhysicsStep hand out the
 * game time gathered there in fixed steps. NextPhysicsStep has to be called until it returns
 * false, because that last call also switches Delta back from the step to the frame's time.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <utility>

#include "engine/core/Global.h"

namespace engine::inline core {
namespace {

struct State {
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    double now = 0;
    double real = 0;
    double timePaused = 0;
    double physicsOwed = 0;
    bool inPhysicsStep = false;
    int64_t frameCount = 0;
};

}  // namespace

float Time::Delta() {
    const State& state = Global<State>();
    return state.inPhysicsStep ? PHYSICS_STEP : state.delta;
}

float Time::CappedDelta() {
    return std::min(UnscaledDelta(), MAX_DELTA);
}

float Time::UnscaledDelta() {
    return Global<State>().unscaledDelta;
}

double Time::Now() {
    return Global<State>().now;
}

double Time::Real() {
    return Global<State>().real;
}

int64_t Time::FrameCount() {
    return Global<State>().frameCount;
}

float Time::PhysicsBlend() {
    // With 0.01 s left over this is 0.5; the limit holds it at 1 while whole steps are still owed.
    return std::min(static_cast<float>(Global<State>().physicsOwed / PHYSICS_STEP), 1.f);
}

float Time::Scale() {
    return Global<State>().scale;
}

void Time::SetScale(float scale) {
    Global<State>().scale = std::max(scale, 0.f);
}

void Time::BeginFrame(double realSeconds, bool paused) {
    State& state = Global<State>();
    state.real += realSeconds;
    if (paused) {
        state.timePaused += realSeconds;
        // Game time, the frame count and the physics debt all stand still; only real time moves
        // on.
        state.delta = state.unscaledDelta = 0;
        return;
    }
    state.unscaledDelta = static_cast<float>(realSeconds + std::exchange(state.timePaused, 0));
    // The cap comes before the scale: a frame of 0.5 s at scale 2 gives about 0.667 s.
    state.delta = std::min(static_cast<float>(realSeconds), MAX_DELTA) * state.scale;
    state.now += state.delta;
    state.physicsOwed += state.delta;
    ++state.frameCount;
}

bool Time::NextPhysicsStep() {
    State& state = Global<State>();
    state.inPhysicsStep = state.physicsOwed >= PHYSICS_STEP;
    // A debt of 0.05 s gives two steps and leaves about 0.01 s for later frames.
    if (state.inPhysicsStep) state.physicsOwed -= PHYSICS_STEP;
    return state.inPhysicsStep;
}

}  // namespace engine::inline core
