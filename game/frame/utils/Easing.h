#pragma once

#include "engine/core/Ease.h"
#include "game/Game.h"

namespace game::inline frame {

/// The engine's eases in their classic form: the value at `time` of a change from `begin` by `change` over `duration`.
struct Easing {
    template <Ease EASE>
    static float Plain(float time, float begin, float change, float duration) {
        return begin + change * Eased(EASE, duration > 0 ? time / duration : 1);
    }

    /// The first half of the change by one ease, the second by another.
    template <Ease FIRST, Ease SECOND>
    static float Halves(float time, float begin, float change, float duration) {
        return time < duration / 2 ? Plain<FIRST>(2 * time, begin, change / 2, duration)
                                   : Plain<SECOND>(2 * time - duration, begin + change / 2, change / 2, duration);
    }

#define FAMILY(Name)                                                  \
    static constexpr auto Name##EaseIn = Plain<Ease::In##Name>;       \
    static constexpr auto Name##EaseOut = Plain<Ease::Out##Name>;     \
    static constexpr auto Name##EaseInOut = Plain<Ease::InOut##Name>; \
    static constexpr auto Name##EaseOutIn = Halves<Ease::Out##Name, Ease::In##Name>

    static float Linear(float time, float begin, float change, float duration) {
        return Plain<Ease::Linear>(time, begin, change, duration);
    }
    FAMILY(Sine);
    FAMILY(Quad);
    FAMILY(Cubic);
    FAMILY(Quart);
    FAMILY(Quint);
    FAMILY(Expo);
    FAMILY(Circ);
    FAMILY(Back);
    FAMILY(Bounce);
    FAMILY(Elastic);

#undef FAMILY
};

}  // namespace game::inline frame
