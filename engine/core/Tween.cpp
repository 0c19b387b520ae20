/*
 * Runs changes over time from one global list, which AdvanceAll goes through. Each factory adds a
 * TweenRun with a function that, once the delay is over, reads the start value and returns the
 * function that applies progress. The chained setters then alter that run through a weak handle,
 * and do nothing once it has ended. Cancelling only retires a run; AdvanceAll erases it after its
 * pass, so callbacks may start and cancel tweens freely.
 */
#include "engine/core/Tween.h"

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Global.h"
#include "engine/core/Time.h"

namespace engine::inline core {

// One tween's settings and progress. It is over when it is retired or its owner is gone, and must
// not be advanced after that, because the functions it holds may refer to the owner directly.
class TweenRun final : public Tracked {
public:
    using Apply = std::function<void(float)>;

    TweenRun(Object& owner, float duration, std::function<Apply()> begin)
        : owner(owner), duration(duration), begin(std::move(begin)) {}

    using Tracked::Retire;

    bool IsOver() const { return !Life().IsAlive() || !owner; }

    void Advance() {
        // Both clocks are capped, so a long frame cannot skip far ahead. On a paused frame the
        // unscaled one is zero too.
        elapsed += unscaled ? Time::CappedDelta() : Time::Delta();
        if (elapsed < delay) return;
        if (!apply) {
            // Reading the start value this late lets a delayed tween set out from wherever the
            // object has got to by then.
            apply = begin();
            if (onStart) onStart();
            // The start callback may have cancelled this tween or destroyed its owner, which the
            // next call would touch.
            if (IsOver()) return;
        }
        // A leg is one way of a ping-pong.
        const int legs = pingPong ? 2 * loops : loops;
        // With a delay of 1 and a duration of 2, 2.5 s elapsed give 0.75 legs. A tween of no
        // duration counts as having played all its legs; the absolute value keeps that positive
        // when the loops are endless and the count is negative.
        const double played = duration > 0 ? (elapsed - delay) / duration : std::abs(legs);
        const bool finished = loops >= 0 && played >= legs - 1e-5;
        // The last step is set outright, since Phase would wrap a finished 1 back to 0, and an
        // overshoot of 1.1 to 0.1. A ping-pong ends where it began.
        apply(curve.Evaluate(finished ? (pingPong ? 0.f : 1.f) : Phase(played)));
        if (onUpdate && !IsOver()) onUpdate();
        if (!finished || IsOver()) return;
        // Retired before the callback, so that the tween already counts as over inside it.
        Retire();
        if (onComplete) onComplete();
    }

    const Handle<Object> owner;
    Curve curve{Ease::Linear};
    float delay = 0;
    int loops = 1;
    bool pingPong = false;
    bool unscaled = false;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

private:
    float Phase(double played) const {
        // Ping-pong runs up and then down: 0.25 legs give 0.25, and 1.25 legs give 0.75. Otherwise
        // each loop starts again from 0.
        return static_cast<float>(pingPong ? 1 - std::abs(std::fmod(played, 2) - 1) : std::fmod(played, 1));
    }

    float duration;
    double elapsed = 0;
    /// Reads the start value and gives the function that applies progress from it.
    std::function<Apply()> begin;
    Apply apply;
};

namespace {

struct State {
    // Held by pointer, because a callback may add a tween and reallocate the vector while another
    // run is advancing.
    std::vector<std::unique_ptr<TweenRun>> runs;
};

TweenRun& AddRun(Object& owner, float duration, std::function<TweenRun::Apply()> begin) {
    return *Global<State>().runs.emplace_back(std::make_unique<TweenRun>(owner, duration, std::move(begin)));
}

/// One of an object's vectors, and one axis of it.
using VectorReader = Vec3 (Object::*)() const;
using VectorWriter = void (Object::*)(Vec3);

auto ReadAxis(VectorReader read, int axis) {
    return [=](const Object& object) { return (object.*read)()[axis]; };
}

auto WriteAxis(VectorReader read, VectorWriter write, int axis) {
    return [=](Object& object, float value) {
        // The vector is read afresh at every step, so changes made to the other axes meanwhile are
        // kept.
        Vec3 vector = (object.*read)();
        vector[axis] = value;
        (object.*write)(vector);
    };
}

}  // namespace

Tween::Tween(TweenRun& run) : run(run) {}

template <class Read, class Write, class T>
Tween Tween::Property(Object& owner, float duration, Read read, Write write, T to) {
    // The plain reference to the owner holds because a run checks that its owner is there before
    // it calls these functions.
    return Tween(AddRun(owner, duration, [=, &owner]() -> TweenRun::Apply {
        const T from = std::invoke(read, owner);
        // Unclamped, so that a curve that goes past 1 carries the value beyond its target and
        // back.
        return [=, &owner](float t) { std::invoke(write, owner, LerpUnclamped(from, to, t)); };
    }));
}

Tween Tween::Move(Object& object, Vec3 to, float duration) {
    return Property(object, duration, &Object::Position, &Object::SetPosition, to);
}

Tween Tween::MoveX(Object& object, float to, float duration) {
    return Property(object, duration, ReadAxis(&Object::Position, 0), &Object::SetX, to);
}

Tween Tween::MoveY(Object& object, float to, float duration) {
    return Property(object, duration, ReadAxis(&Object::Position, 1), &Object::SetY, to);
}

Tween Tween::MoveZ(Object& object, float to, float duration) {
    return Property(object, duration, ReadAxis(&Object::Position, 2), &Object::SetZ, to);
}

Tween Tween::MoveLocal(Object& object, Vec3 to, float duration) {
    return Property(object, duration, &Object::LocalPosition, &Object::SetLocalPosition, to);
}

Tween Tween::MoveLocalX(Object& object, float to, float duration) {
    return Property(object, duration, ReadAxis(&Object::LocalPosition, 0), &Object::SetLocalX, to);
}

Tween Tween::MoveLocalY(Object& object, float to, float duration) {
    return Property(object, duration, ReadAxis(&Object::LocalPosition, 1), &Object::SetLocalY, to);
}

Tween Tween::MoveLocalZ(Object& object, float to, float duration) {
    return Property(object, duration, ReadAxis(&Object::LocalPosition, 2), &Object::SetLocalZ, to);
}

Tween Tween::MoveAlong(Object& object, Vec3 from, Vec3 control1, Vec3 control2, Vec3 to, float duration) {
    return Progress(object, duration, [=, &object](float t) {
        const float s = 1 - t;
        // The cubic Bernstein weights, which add up to 1: at t = 0.5 they are 1/8, 3/8, 3/8 and
        // 1/8.
        object.SetPosition(s * s * s * from + 3 * s * s * t * control1 + 3 * s * t * t * control2 + t * t * t * to);
    });
}

Tween Tween::Scale(Object& object, Vec3 to, float duration) {
    return Property(object, duration, &Object::LocalScale, VectorWriter(&Object::SetLocalScale), to);
}

Tween Tween::RotateZ(Object& object, float to, float duration) {
    // The start is restated as an angle near the target, so a plain blend takes the short way.
    // From 350 to 10, it starts at -10 and turns by 20 degrees.
    return Property(
        object, duration, [to](const Object& turned) { return to + DeltaAngle(to, turned.LocalAngles().z); },
        WriteAxis(&Object::LocalAngles, &Object::SetLocalAngles, 2), to);
}

Tween Tween::Spin(Object& object, float degrees, float duration) {
    return Tween(AddRun(object, duration, [=, &object]() -> TweenRun::Apply {
        const Quat from = object.LocalRotation();
        // The angle is blended, not the rotation, so 720 degrees really makes two turns. Each step
        // works from the start rotation, and no error builds up.
        return [=, &object](float t) { object.SetLocalRotation(from * FromEuler({0, 0, degrees * t})); };
    }));
}

Tween Tween::Alpha(ITinted& target, float to, float duration) {
    // The component may go before its object does. The tween then runs to its end without writing
    // anything.
    const Handle<ITinted> tinted = target;
    const auto read = [tinted](const Object&) { return tinted ? tinted->GetColor().a : 0; };
    const auto write = [tinted](Object&, float alpha) {
        if (tinted) tinted->SetAlpha(alpha);
    };
    // The target has to be a Component as well; for any other the cast throws std::bad_cast,
    // before a run is added.
    return Property(dynamic_cast<Component&>(target).Owner(), duration, read, write, to);
}

Tween Tween::Tint(ITinted& target, Color to, float duration) {
    const Handle<ITinted> tinted = target;
    const auto read = [tinted](const Object&) { return tinted ? tinted->GetColor() : Color(); };
    const auto write = [tinted](Object&, Color color) {
        if (tinted) tinted->SetColor(color);
    };
    return Property(dynamic_cast<Component&>(target).Owner(), duration, read, write, to);
}

Tween Tween::Progress(Object& owner, float duration, std::function<void(float)> apply) {
    // There is no start value to read, so the first function merely hands over the second.
    return Tween(AddRun(owner, duration, [apply = std::move(apply)] { return apply; }));
}

bool Tween::IsTweening(const Object& object) {
    // A tween still in its delay counts too.
    return std::ranges::any_of(Global<State>().runs,
                               [&](const auto& run) { return run->owner == &object && !run->IsOver(); });
}

void Tween::CancelAll(const Object& object) {
    for (const auto& run : Global<State>().runs) {
        if (run->owner == &object) run->Retire();
    }
}

void Tween::CancelEverything() {
    for (const auto& run : Global<State>().runs) run->Retire();
}

Tween Tween::Ease(core::Ease ease) const {
    return Ease(Curve(ease));
}

Tween Tween::Ease(Curve curve) const {
    if (run) run->curve = std::move(curve);
    return *this;
}

Tween Tween::Delay(float seconds) const {
    if (run) run->delay = seconds;
    return *this;
}

Tween Tween::Loop(int count) const {
    if (run) run->loops = count;
    return *this;
}

Tween Tween::PingPong(int count) const {
    if (run) run->pingPong = true;
    // Shares its count with Loop, so whichever is called last sets it. A count of 1 plays two
    // legs, there and back.
    return Loop(count);
}

Tween Tween::Unscaled() const {
    if (run) run->unscaled = true;
    return *this;
}

Tween Tween::OnStart(std::function<void()> callback) const {
    if (run) run->onStart = std::move(callback);
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    if (run) run->onUpdate = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    if (run) run->onComplete = std::move(callback);
    return *this;
}

void Tween::Cancel() const {
    if (run) run->Retire();
}

Wait Tween::operator co_await() const {
    // The handle is null after completion and cancelling alike, so either one ends the wait.
    return Until([run = run] { return !run; });
}

void Tween::AdvanceAll() {
    auto& runs = Global<State>().runs;
    // Tweens that a callback starts wait for the next frame.
    for (size_t i = 0, count = runs.size(); i < count; ++i) {
        TweenRun& run = *runs[i];
        // A tween whose callback throws is retired, and the rest still advance.
        if (!run.IsOver() && !Guarded([&] { run.Advance(); })) run.Retire();
    }
    std::erase_if(runs, [](const auto& run) { return run->IsOver(); });
}

}  // namespace engine::inline core
