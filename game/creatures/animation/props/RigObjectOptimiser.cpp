#include "game/creatures/animation/props/RigObjectOptimiser.h"

#include <cmath>

#include "engine/render/Camera.h"

namespace game::inline creatures {
namespace {

/// A blend that began before the rig went to rest is all but over when it wakes.
constexpr float MIX_SHARE_ON_WAKING = 0.95f;

}  // namespace

void RigObjectOptimiser::Tick() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Rect view = camera->ViewBounds();
    const float boundDistance = (view.max.x - view.min.x) / 2 * (1 + VISIBILITY_MULTIPLIER);
    const bool isNear = std::abs(Owner().Position().x - camera->Owner().Position().x) < boundDistance;
    if (isNear && !skeleton->selfStepping) {
        const TrackEntry entry = skeleton->GetTracks().Current(0);
        entry.SetMixTime(entry.MixDuration() * MIX_SHARE_ON_WAKING);
    }
    skeleton->selfStepping = isNear;
}

}  // namespace game::inline creatures
