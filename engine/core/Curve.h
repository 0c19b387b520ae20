#pragma once

#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ease.h"

namespace engine::inline core {

BOOST_DEFINE_ENUM_CLASS(CurveWrap, Clamp, Loop, PingPong)

/// A number that varies with time, through keys joined by cubic pieces. With no keys it is 0.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        /// The slope on either side. Where none is given, the curve is smooth and never overshoots its keys.
        std::optional<float> inSlope;
        std::optional<float> outSlope;
    };

    Curve() = default;
    /// Keys in order of time.
    explicit Curve(std::vector<Key> keys, CurveWrap wrap = CurveWrap::Clamp);
    /// From 0 to 1 in unit time.
    explicit Curve(Ease ease) : keys{{0, 0}, {1, 1}}, ease(ease) {}

    static Curve Constant(float value) { return Curve({{0, value}}); }
    /// Straight lines between the keys.
    static Curve Linear(std::vector<Key> keys, CurveWrap wrap = CurveWrap::Clamp);

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return keys; }
    bool IsEmpty() const { return keys.empty(); }
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

private:
    std::vector<Key> keys;
    CurveWrap wrap = CurveWrap::Clamp;
    /// Where set, this joins the keys in place of their slopes.
    std::optional<Ease> ease;
};

/// A colour that varies with time, clamped at both ends. With no stops it is white.
class Gradient {
public:
    struct Stop {
        float time = 0;
        Color color;
    };

    Gradient() = default;
    Gradient(Color color) : stops{{0, color}} {}
    /// Stops in order of time.
    explicit Gradient(std::vector<Stop> stops) : stops(std::move(stops)) {}

    Color Evaluate(float time) const;
    const std::vector<Stop>& Stops() const { return stops; }

private:
    std::vector<Stop> stops;
};

}  // namespace engine::inline core
