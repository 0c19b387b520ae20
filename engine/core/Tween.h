#pragma once

#include <functional>

#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Task.h"

namespace engine::inline core {

class Object;
class TweenRun;

/// A weak reference to a change over time, which belongs to an object: it runs whether or not that is active, and
/// ends with it. It is linear and on game time unless told otherwise, and reads its start value after its delay.
/// A tween that is cancelled never completes; one of no duration completes at its first step. Awaiting one waits for
/// either end.
///
///     Tween::Scale(Owner(), 1.2f, 0.3f).Ease(Ease::OutBack).PingPong(1).OnComplete([this] { ... });
class Tween {
public:
    static constexpr int FOR_EVER = -1;

    Tween() = default;

    static Tween Move(Object& object, Vec3 to, float duration);
    static Tween MoveX(Object& object, float to, float duration);
    static Tween MoveY(Object& object, float to, float duration);
    static Tween MoveZ(Object& object, float to, float duration);
    static Tween MoveLocal(Object& object, Vec3 to, float duration);
    static Tween MoveLocalX(Object& object, float to, float duration);
    static Tween MoveLocalY(Object& object, float to, float duration);
    static Tween MoveLocalZ(Object& object, float to, float duration);
    /// Along a cubic Bezier curve through the world.
    static Tween MoveAlong(Object& object, Vec3 from, Vec3 control1, Vec3 control2, Vec3 to, float duration);

    static Tween Scale(Object& object, Vec3 to, float duration);
    static Tween Scale(Object& object, float to, float duration) { return Scale(object, Vec3(to), duration); }

    /// To a local angle about z in degrees, the short way round.
    static Tween RotateZ(Object& object, float to, float duration);
    /// By any number of degrees about z.
    static Tween Spin(Object& object, float degrees, float duration);

    /// These belong to the object of the tinted component.
    static Tween Alpha(ITinted& target, float to, float duration);
    static Tween Tint(ITinted& target, Color to, float duration);

    /// Hands each step's value (a float, a vector or a colour) to `apply`.
    template <class T>
    static Tween Value(Object& owner, T from, std::type_identity_t<T> to, float duration,
                       std::function<void(std::type_identity_t<T>)> apply) {
        return Progress(owner, duration, [=](float t) { apply(LerpUnclamped(from, to, t)); });
    }

    /// Hands each step's eased progress to `apply`.
    static Tween Progress(Object& owner, float duration, std::function<void(float)> apply);

    static bool IsTweening(const Object& object);
    static void CancelAll(const Object& object);
    /// Cancels the tweens of every object.
    static void CancelEverything();

    Tween Ease(core::Ease ease) const;
    Tween Ease(Curve curve) const;
    Tween Delay(float seconds) const;
    /// Plays this many times in all.
    Tween Loop(int count = FOR_EVER) const;
    /// Goes there and back this many times.
    Tween PingPong(int count = FOR_EVER) const;
    /// Ignores the time scale.
    Tween Unscaled() const;
    Tween OnStart(std::function<void()> callback) const;
    Tween OnUpdate(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;

    bool IsRunning() const { return run != nullptr; }
    void Cancel() const;

    Wait operator co_await() const;

private:
    friend class App;

    explicit Tween(TweenRun& run);

    template <class Read, class Write, class T>
    static Tween Property(Object& owner, float duration, Read read, Write write, T to);
    static void AdvanceAll();

    Handle<TweenRun> run;
};

}  // namespace engine::inline core
