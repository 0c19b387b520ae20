#pragma once

#include <cstdint>

namespace engine::inline core {

/// The frame clocks, in seconds. All are sums of the frame times that the host reports, so a scripted run repeats.
class Time {
public:
    /// A longer frame counts as this long.
    static constexpr float MAX_DELTA = 1.f / 3;
    static constexpr float PHYSICS_STEP = 0.02f;

    /// This frame's game time: capped, then scaled. During a physics step it is the step.
    static float Delta();
    /// This frame's real time, capped at `MAX_DELTA`.
    static float CappedDelta();
    /// This frame's real time in full. The first frame after a pause includes the pause.
    static float UnscaledDelta();

    /// Game time since the app started.
    static double Now();
    /// Real time since the app started, pauses included.
    static double Real();
    /// Frames run so far, paused ones aside.
    static int64_t FrameCount();
    /// How far game time has run past the last physics step, as a share of a step.
    static float PhysicsBlend();

    /// Game seconds per real second, from the next frame on. It survives scene loads.
    static float Scale();
    static void SetScale(float scale);

private:
    friend class App;

    static void BeginFrame(double realSeconds, bool paused);
    /// Enters the next physics step that is due, if there is one.
    static bool NextPhysicsStep();
};

}  // namespace engine::inline core
