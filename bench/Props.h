#pragma once

#include "engine/render/Picture.h"
#include "engine/render/effects/ParticleSystem.h"

namespace bench {

/// A square of flat pink, `pixels` wide and drawn `units` wide.
engine::Picture Blob(int pixels, float units);

/// Opens an offscreen window unless one is open already, and leaves it open for the benchmarks that follow.
void NeedWindow();

/// Makes `system` a looping fountain of 50 sparkles a second that spin, fall and sway.
void MakeFountain(engine::ParticleSystem& system, const engine::Picture& sparkle);

}  // namespace bench
