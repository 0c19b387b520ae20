#pragma once

#include "engine/core/Tween.h"
#include "engine/rig/Rig.h"
#include "game/creatures/animation/AnimationTypes.h"

namespace game::inline creatures {

/// Fades a rig. A new fade takes over from the last, which then never calls back.
class RigFade final : public Component {
public:
    void OnDestroyed() override { fade.Cancel(); }

    void StartFadeAnimation(float targetAlpha, float seconds, Rig& skeleton, AnimationCallback onCompleted = {}) {
        fade.Cancel();
        fade = Tween::Alpha(skeleton, targetAlpha, seconds);
        if (onCompleted) fade.OnComplete(std::move(onCompleted));
    }

private:
    Tween fade;
};

}  // namespace game::inline creatures
