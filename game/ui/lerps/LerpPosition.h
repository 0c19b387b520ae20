#pragma once

#include "engine/ui/RectTransform.h"
#include "game/ui/lerps/LerpBase.h"

namespace game::inline ui {

BOOST_DEFINE_ENUM_CLASS(LerpPositionState, Delay, Random, Fixed)

/// Sends a UI object from its parent's origin to random places within the size of `bounds`, and back.
class LerpPosition final : public LerpBase {
public:
    void Describe(Fields& fields) override;
    void Tick() override;

    void StartLerp() override { StartRandomLerp(); }
    void StartWithDelay(float seconds, LerpPositionState nextState);
    void StartRandomLerp();
    void StartDelayedLerp();

private:
    void DrawEnd();

    Handle<RectTransform> bounds;
    Handle<Object> obj;
    LerpPositionState lerpState = LerpPositionState::Delay;
    LerpPositionState nextLerpState = LerpPositionState::Delay;
    Pulse pulse;
    LerpDelay delay;
    Vec3 endPos{0};
};

}  // namespace game::inline ui
