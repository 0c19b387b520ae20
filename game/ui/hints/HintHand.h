#pragma once

#include <functional>
#include <string>

#include "engine/core/Tween.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/rig/Rig.h"
#include "game/Game.h"

namespace game::inline ui {

/// The pointing hand of a tutorial, on a canvas. Each `ShowHint` replaces what it was showing.
class HintHand final : public Component {
public:
    using Callback = std::function<void()>;

    void Describe(Fields& fields) override;
    void Validate() override;
    void OnCreated() override { Owner().SetLocalScale(0); }

    void Appear(float time);
    /// The callback of what it was showing never runs.
    void Disappear(float time);

    void ShowHintTapping(Object& parent, int tapCount, Callback callback = {}, Vec2 localOffset = {}, Vec2 pivot = {});
    void ShowHintTapping(Vec3 worldPosition, int tapCount, Callback callback = {});
    void ShowHintIdle(Object& parent);
    void ShowHintIdle(Vec3 worldPosition);
    void ShowHintSlide(Object& initParent, Object& targetParent, float travelTime, Callback callback = {});
    void ShowHintSlide(Vec3 initPosition, Vec3 targetPosition, float travelTime, Callback callback = {});

    /// A mirrored hand reaches in from the left of what it points at, which keeps it on screen at the right edge.
    void SetMirrored(bool mirrored);
    /// Turns the hand about its fingertip, counter-clockwise, so that it reaches in at a slant.
    void SetLean(float degrees);

    /// Raised on each tap, with its sound: what the hand points at can answer as if it had been touched.
    Event<> tapped;

private:
    /// Stops what it was showing, and appears, idle.
    void Prepare(Callback callback);
    void MoveUnder(Object& parent);
    void StopSequence();
    void Finish();
    void Slide(Tween move);
    Task Tap(int count);

    Handle<ParticleSystem> trailPs;
    Handle<Rig> skeletonGraphics;
    std::string idleAnim = "idle";
    std::string tapAnim = "tap";

    Callback hintCallback;
    TaskHandle tapping;
    Tween sliding;
    bool isPresent = false;
};

}  // namespace game::inline ui
