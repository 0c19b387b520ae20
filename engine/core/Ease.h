#pragma once

#include "engine/core/Enum.h"

namespace engine::inline core {

// After Linear, the members come in families of In, Out and InOut; `Eased` relies on that.
// clang-format off
LONG_ENUM(Ease,
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    InElastic, OutElastic, InOutElastic)
// clang-format on

/// The eased progress: exactly 0 up to t = 0 and exactly 1 from t = 1. Back and Elastic overshoot in between.
float Eased(Ease ease, float t);

}  // namespace engine::inline core
