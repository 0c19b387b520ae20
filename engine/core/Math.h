#pragma once

#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <numbers>

namespace engine::inline core {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float PI = std::numbers::pi_v<float>;
inline constexpr float DEG_TO_RAD = PI / 180;
inline constexpr float RAD_TO_DEG = 180 / PI;
inline constexpr float UNLIMITED = std::numeric_limits<float>::infinity();

/// Unlike std::clamp this allows `high` below `low`; `low` is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : value > high ? high : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.f, 1.f);
}

template <class T>
constexpr T LerpUnclamped(const T& from, const std::type_identity_t<T>& to, float t) {
    static_assert(!std::is_integral_v<T>, "interpolate floats");
    return from * (1 - t) + to * t;
}

/// `t` is clamped to 0..1.
template <class T>
constexpr T Lerp(const T& from, const std::type_identity_t<T>& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two, clamped to 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// 1 for zero and above, else -1.
constexpr float Sign(float value) {
    return value >= 0 ? 1 : -1;
}

/// Rounds halves to the even neighbour.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

bool Approximately(float a, float b);
bool Approximately(Vec3 a, Vec3 b);

/// `value` wrapped into 0..length.
float Repeat(float value, float length);
/// `index` wrapped into 0..count-1.
int Wrap(int index, int count);
/// Runs from 0 to `length` and back as `value` grows.
float PingPong(float value, float length);
float SmoothStep(float from, float to, float t);

float MoveTowards(float current, float target, float maxStep);
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);

/// Zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
Vec2 ClampLength(Vec2 vector, float maxLength);
Vec3 ClampLength(Vec3 vector, float maxLength);

/// The shortest turn from one angle to another, in -180..180 degrees.
float DeltaAngle(float from, float to);

/// One frame's step of a critically damped spring that reaches `target` in about `smoothTime` seconds and never
/// overshoots. `velocity` is the spring's memory. The step lasts `Time::Delta()` unless `delta` is given.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed = UNLIMITED,
                 float delta = -1);
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed = UNLIMITED,
                float delta = -1);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float maxSpeed = UNLIMITED,
                float delta = -1);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed = UNLIMITED,
                      float delta = -1);

/// Degrees, applied about z, then x, then y. A positive z turns anticlockwise on screen.
Quat FromEuler(Vec3 degrees);
/// Each angle in 0..360.
Vec3 ToEuler(Quat rotation);
/// `t` is clamped to 0..1.
Quat Slerp(Quat from, Quat to, float t);

/// Smooth gradient noise in 0..1.
float PerlinNoise(float x, float y);

/// An upright rectangle.
struct Rect {
    Vec2 min{};
    Vec2 max{};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }
    /// Holds nothing, ready to `Include` points.
    static Rect Nothing() { return {Vec2(UNLIMITED), Vec2(-UNLIMITED)}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.f; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    bool IsEmpty() const { return min.x > max.x || min.y > max.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect Union(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    Rect Grown(Vec2 margin) const { return {min - margin, max + margin}; }
    void Include(Vec2 point) { *this = Union({point, point}); }

    bool operator==(const Rect&) const = default;
};

}  // namespace engine::inline core
