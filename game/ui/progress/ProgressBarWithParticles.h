#pragma once

#include "engine/render/effects/ParticleSystem.h"
#include "game/ui/progress/ProgressBar.h"

namespace game::inline ui {

/// A bar with an effect that rides on its front while the value changes.
class ProgressBarWithParticles final : public ProgressBar {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void Tick() override;

private:
    Handle<ParticleSystem> targetPs;
    /// The ends of the effect's path; siblings of it.
    Handle<Object> lerpFrom, lerpTo;

    float idleTime = 0;
};

}  // namespace game::inline ui
