#pragma once

#include <functional>

#include "engine/content/Template.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/Game.h"

namespace game::inline ui {

/// Plays copies of a template whose root is a particle system. An empty template plays nothing.
class ParticlesPlayer {
public:
    static void PlayParticlesSimple(const Template& effect, Vec3 position, Object* parent = nullptr,
                                    bool destroyAfterPlaying = true);
    /// The copy stays when it has stopped, until its parent or the scene goes.
    static void PlayParticlesCallback(const Template& effect, Vec3 position, Object* parent,
                                      std::function<void()> callback);
};

/// Tells when the particle system beside it, whose stop action must be `Callback`, has stopped.
class ParticlesCallback final : public Component, public IParticleStopListener {
public:
    void AddStopCallback(std::function<void()> callback) { OnParticlesStop.Subscribe(std::move(callback)).Detach(); }
    void OnParticleSystemStopped() override;

    Event<> OnParticlesStop;
};

}  // namespace game::inline ui
