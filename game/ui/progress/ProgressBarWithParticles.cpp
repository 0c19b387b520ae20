/*
 * Adds a particle effect to the plain bar, placing it between two end points according to the
 * value and stopping it after half a second without updates.
 */
#include "game/ui/progress/ProgressBarWithParticles.h"

#include "engine/core/Time.h"

namespace game::inline ui {

void ProgressBarWithParticles::Describe(Fields& fields) {
    fields.Required("targetPs", targetPs);
    fields.Required("lerpFrom", lerpFrom);
    fields.Required("lerpTo", lerpTo);
}

void ProgressBarWithParticles::OnCreated() {
    ProgressBar::OnCreated();
    targetPs->Owner().SetLocalPosition(lerpFrom->LocalPosition());
}

void ProgressBarWithParticles::Tick() {
    constexpr float PARTICLE_IDLE_TIME = 0.5f;
    idleTime = IsUpdating() ? 0 : idleTime + Time::Delta();
    if (idleTime >= PARTICLE_IDLE_TIME || (IsUpdating() && Value() == 0)) {
        if (targetPs->IsEmitting()) targetPs->Stop();
    } else if (IsUpdating()) {
        if (!targetPs->IsEmitting()) targetPs->Play();
        targetPs->Owner().SetLocalPosition(Lerp(lerpFrom->LocalPosition(), lerpTo->LocalPosition(), Value()));
    }
    // Must come last, as the base tick clears the updating flag that the code above reads.
    ProgressBar::Tick();
}

}  // namespace game::inline ui
