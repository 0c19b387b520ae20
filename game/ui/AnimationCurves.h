#pragma once

#include <map>
#include "engine/content/Fields.h"
#include "engine/core/Curve.h"
#include "engine/core/Enum.h"
#include "game/Game.h"

namespace game::inline ui {

/// The shapes that presses and pops share.
BOOST_DEFINE_ENUM_CLASS(AnimationCurves, Spring, BoomBox, CustomSpring)

/// The data asset that holds them: `ui/curves`.
struct AnimationCurvesTemplate {
    void Describe(Fields& fields) {
        for (const auto& [curve, name] : ENUM_MEMBERS<AnimationCurves>)
            fields.Required(name, animationCurves[static_cast<size_t>(curve)]);
    }

    const Curve& GetCurveByType(AnimationCurves curve) const { return animationCurves.at(static_cast<size_t>(curve)); }

    std::array<Curve, ENUM_MEMBERS<AnimationCurves>.size()> animationCurves;
};

}  // namespace game::inline ui
