/*
 * Rounding, wrapping, easing, rotation and noise for floats and vectors. The overloads for float,
 * `Vec2` and `Vec3` hand over to shared templates, so edge cases such as zero length are settled
 * in one place. Nothing is remembered between calls: damping keeps its velocity in the caller's
 * variable, and asks `Time` for the step when given a negative one.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Time.h"

namespace engine::inline core {
namespace {

constexpr float TINY = 1e-5f;

// Casting NaN or an out-of-range value to int is undefined, so NaN becomes 0 and the rest
// saturates: 3e9 gives 2147483647.
int ToInt(double whole) {
    if (std::isnan(whole)) return 0;
    return static_cast<int>(Clamp(whole, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

template <class V>
V Shortened(V vector, float maxLength) {
    const float length = glm::length(vector);
    // The test against 0 prevents a division by zero when `maxLength` is negative. A negative
    // limit otherwise flips the vector, which lets a negative step in `Towards` move away from the
    // target.
    return length > maxLength && length > 0 ? vector * (maxLength / length) : vector;
}

template <class V>
V Direction(V vector) {
    const float length = glm::length(vector);
    return length > TINY ? vector / length : V(0);
}

template <class V>
V Towards(V current, V target, float maxStep) {
    // Returns the target itself once it is within reach, so repeated calls end in exact equality:
    // from 0 to 10 by 3 goes 3, 6, 9, 10.
    return glm::distance(current, target) <= maxStep ? target : current + Shortened(target - current, maxStep);
}

// Evaluates the exact motion of a critically damped spring over `delta`. From 0 to 10 at rest,
// with `smoothTime` 1 and `delta` 0.5: stiffness 2, decay 0.368, offset -10, drift -10, so the
// result is 10 - 20 * 0.368 = 2.64 and the velocity 7.36.
template <class V>
V Damp(V current, V target, V& velocity, float smoothTime, float maxSpeed, float delta) {
    if (delta < 0) delta = Time::Delta();
    if (delta == 0) return current;
    // A zero `smoothTime` would make the stiffness infinite.
    smoothTime = std::max(smoothTime, 1e-4f);
    const float stiffness = 2 / smoothTime;
    const float decay = std::exp(-stiffness * delta);
    // Caps the speed by pretending the target is nearer; `current - offset` below is that nearer
    // target.
    const V offset = Shortened(current - target, maxSpeed * smoothTime);
    const V drift = (velocity + offset * stiffness) * delta;
    const V next = current - offset + (offset + drift) * decay;
    velocity = (velocity - drift * stiffness) * decay;
    // A positive product means the step went past the real target, so the spring stops there.
    if (glm::dot(target - current, next - target) <= 0) return next;
    velocity = V(0);
    return target;
}

/// The slope of the noise at a corner of its grid, along `offset`.
float CornerSlope(int x, int y, Vec2 offset) {
    // Unsigned arithmetic wraps, so negative corners hash well too. The same corner gives the same
    // slope from each cell that shares it, which keeps the noise continuous.
    uint32_t hash = static_cast<uint32_t>(x) * 0x9E3779B1u ^ static_cast<uint32_t>(y) * 0x85EBCA77u;
    hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
    // The top eight bits choose one of 256 even directions: 64 gives 64 * PI / 128, a quarter
    // turn.
    const float angle = static_cast<float>(hash >> 24) * (PI / 128);
    return glm::dot(Vec2(std::cos(angle), std::sin(angle)), offset);
}

}  // namespace

int RoundToInt(double value) {
    return ToInt(std::nearbyint(value));
}

int FloorToInt(double value) {
    return ToInt(std::floor(value));
}

int CeilToInt(double value) {
    return ToInt(std::ceil(value));
}

bool Approximately(float a, float b) {
    // The tolerance grows with the larger value, 0.001 at 1000, but stops shrinking below 0.001 so
    // that values near zero can still match.
    return std::abs(a - b) <= 1e-6f * std::max({std::abs(a), std::abs(b), 1e-3f});
}

bool Approximately(Vec3 a, Vec3 b) {
    return glm::distance(a, b) < TINY;
}

float Repeat(float value, float length) {
    // Flooring handles negatives: -30 in 360 gives -30 + 360 = 330. Rounding can make the result
    // equal `length` itself.
    return length > 0 ? Clamp(value - std::floor(value / length) * length, 0.f, length) : 0;
}

int Wrap(int index, int count) {
    // `%` keeps the sign of `index`, hence the second round: -1 of 5 gives -1, then 4.
    return count > 0 ? (index % count + count) % count : 0;
}

float PingPong(float value, float length) {
    // With length 3, a value of 4 gives 3 - |4 - 3| = 2, on the way back.
    return length - std::abs(Repeat(value, 2 * length) - length);
}

float SmoothStep(float from, float to, float t) {
    return Lerp(from, to, glm::smoothstep(0.f, 1.f, t));
}

float MoveTowards(float current, float target, float maxStep) {
    return Towards(current, target, maxStep);
}

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep) {
    return Towards(current, target, maxStep);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    return Towards(current, target, maxStep);
}

Vec2 Normalized(Vec2 vector) {
    return Direction(vector);
}

Vec3 Normalized(Vec3 vector) {
    return Direction(vector);
}

Vec2 ClampLength(Vec2 vector, float maxLength) {
    return Shortened(vector, maxLength);
}

Vec3 ClampLength(Vec3 vector, float maxLength) {
    return Shortened(vector, maxLength);
}

float DeltaAngle(float from, float to) {
    // From 10 to 350 the turn is 340, which becomes -20; an exact half turn stays 180.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float delta) {
    return Damp(current, target, velocity, smoothTime, maxSpeed, delta);
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed, float delta) {
    return Damp(current, target, velocity, smoothTime, maxSpeed, delta);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float maxSpeed, float delta) {
    return Damp(current, target, velocity, smoothTime, maxSpeed, delta);
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed, float delta) {
    // Aims along the shortest turn, so the result may leave 0..360: from 350 towards 10 it heads
    // for 370.
    return Damp(current, current + DeltaAngle(current, target), velocity, smoothTime, maxSpeed, delta);
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 angles = degrees * DEG_TO_RAD;
    // The rightmost factor acts first. `ToEuler` reads its matrix cells on the basis of this
    // order, so the two must change together.
    return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
           glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding can push the sine just past 1, where `asin` would give NaN.
    const float sinX = Clamp(-m[2][1], -1.f, 1.f);
    // Looking straight along y, turns about y and z cannot be told apart: all of it counts as y.
    const Vec3 angles = std::abs(sinX) > 0.99999f
                            ? Vec3(std::asin(sinX), std::atan2(-m[0][2], m[0][0]), 0)
                            : Vec3(std::asin(sinX), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1]));
    const auto positive = [](float radians) {
        // Without the snap to 0, a tiny negative angle would wrap to almost 360.
        return std::abs(radians) < 1e-6f ? 0 : Repeat(radians * RAD_TO_DEG, 360);
    };
    return {positive(angles.x), positive(angles.y), positive(angles.z)};
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float PerlinNoise(float x, float y) {
    const int left = FloorToInt(x);
    const int bottom = FloorToInt(y);
    const Vec2 p = Vec2(x, y) - Vec2(left, bottom);
    // This curve is flat at 0 and 1, so neighbouring cells join without a visible crease.
    const Vec2 blend = p * p * p * (p * (p * 6.f - 15.f) + 10.f);
    const auto row = [&](int up) {
        return Lerp(CornerSlope(left, bottom + up, p - Vec2(0, up)),
                    CornerSlope(left + 1, bottom + up, p - Vec2(1, up)), blend.x);
    };
    // At whole coordinates the slopes contribute nothing and the result is 0.5.
    return Clamp01(0.5f + Lerp(row(0), row(1), blend.y) / std::numbers::sqrt2_v<float>);
}

}  // namespace engine::inline core
