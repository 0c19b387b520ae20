/*
 * Computes eased progress for each curve shape from the In formulas alone. `Eased` settles the
 * ends, splits the enum value into a family and a form, and turns the In curve round for Out or
 * joins two halves for InOut.
 */
#include "engine/core/Ease.h"

#include "engine/core/Math.h"

namespace engine::inline core {
namespace {

float BounceOut(float t) {
    const auto arc = [t](float middle, float floor) { return 7.5625f * (t - middle) * (t - middle) + floor; };
    // The four arcs are parabolas of equal steepness, and neighbours meet at height 1, as 7.5625
    // is 2.75 squared.
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
    return arc(2.625f / 2.75f, 0.984375f);
}

/// The In form of a family; the other two are made of it. Back and Elastic swing wider when they are `halved`.
float In(Ease family, float t, bool halved) {
    switch (family) {
        case Ease::InSine: return 1 - std::cos(t * PI / 2);
        case Ease::InQuad: return t * t;
        case Ease::InCubic: return t * t * t;
        case Ease::InQuart: return t * t * t * t;
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::InExpo: return std::exp2(10 * (t - 1));
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::InBounce: return 1 - BounceOut(1 - t);
        case Ease::InBack: {
            const float overshoot = 1.70158f * (halved ? 1.525f : 1);
            return t * t * ((overshoot + 1) * t - overshoot);
        }
        case Ease::InElastic: {
            const float period = halved ? 0.45f : 0.3f;
            return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * PI / period);
        }
        default: return t;
    }
}

}  // namespace

float Eased(Ease ease, float t) {
    // The ends are settled here because some formulas miss them: InExpo at 0 would give 1/1024.
    if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
    // OutQuad is 5, so its form is 4 % 3 = 1 and its family is 5 - 1 = 4, InQuad.
    const int form = (static_cast<int>(ease) - 1) % 3;
    const auto family = static_cast<Ease>(static_cast<int>(ease) - form);
    if (form == 0) return In(family, t, false);
    if (form == 1) return 1 - In(family, 1 - t, false);
    // InOutQuad at 0.75 gives 1 - 0.5 * 0.5 / 2 = 0.875.
    return t < 0.5f ? In(family, 2 * t, true) / 2 : 1 - In(family, 2 - 2 * t, true) / 2;
}

}  // namespace engine::inline core
