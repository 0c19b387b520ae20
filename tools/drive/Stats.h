#pragma once

#include "tools/drive/GameRun.h"

namespace tools::inline drive {

struct Percentiles {
    double p50, p95, p99, max;

    /// By nearest rank. `samples` must not be empty.
    static Percentiles Of(std::vector<double> samples);
};

/// What frames cost. The counts are the highest of any frame.
struct FrameStats {
    Percentiles cpuMs;    ///< The game thread, up to submitting the frame.
    Percentiles frameMs;  ///< Until the frame is drawn.
    Percentiles logicMs;  ///< The part of cpuMs before drawing starts.
    int drawCalls = 0;
    int objects = 0;     ///< Active ones.
    int allObjects = 0;  ///< Active or not: what is switched off still takes memory.
    double textureMb = 0;
    double rssMb = 0;
};

/// Runs and draws every frame for `seconds`.
FrameStats Measure(GameRun& game, double seconds);

}  // namespace tools::inline drive
