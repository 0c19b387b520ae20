#pragma once

#include "engine/core/Event.h"

namespace engine::inline rig {

void StartRigModule();

/// Raised once a frame, after ticks, tweens and tasks: the moment at which rigs and animators step themselves.
Event<>& AnimationPhase();

}  // namespace engine::inline rig
