/*
 * Instantiates an effect, plays it, and picks what happens when it stops through `stopAction`. A
 * simple copy can destroy itself, while a callback copy gets a `ParticlesCallback` component that
 * passes the stop on to its listeners.
 */
#include "game/ui/effects/ParticlesPlayer.h"

#include "engine/core/Log.h"

namespace game::inline ui {

namespace {

ParticleSystem& PlayCopy(const Template& effect, Vec3 position, Object* parent) {
    auto& copy = Instantiate<ParticleSystem>(effect, position);
    if (parent) copy.Owner().SetParent(parent);
    copy.Play();
    return copy;
}

}  // namespace

void ParticlesPlayer::PlayParticlesSimple(const Template& effect, Vec3 position, Object* parent,
                                          bool destroyAfterPlaying) {
    if (!effect) return;
    ParticleSystem& copy = PlayCopy(effect, position, parent);
    if (destroyAfterPlaying) copy.stopAction = ParticleStopAction::Destroy;
}

void ParticlesPlayer::PlayParticlesCallback(const Template& effect, Vec3 position, Object* parent,
                                            std::function<void()> callback) {
    if (!effect) return;
    ParticleSystem& copy = PlayCopy(effect, position, parent);
    // Done after the copy has joined its parent, so the angles it got on the way do not last.
    copy.Owner().SetAngles(Vec3(0));
    // Without a callback the copy still plays, but gets neither the component nor the stop action.
    if (!callback) return;
    copy.Owner().AddComponent<ParticlesCallback>().AddStopCallback(std::move(callback));
    copy.stopAction = ParticleStopAction::Callback;
}

void ParticlesCallback::OnParticleSystemStopped() {
    // `PlayParticlesCallback` subscribes as it adds the component, so this is reached when one was
    // added elsewhere without a listener.
    if (!OnParticlesStop.HasListeners())
        return Log::Error("Particles played with empty callback. This might be inefficient");
    OnParticlesStop.Raise();
}

}  // namespace game::inline ui
