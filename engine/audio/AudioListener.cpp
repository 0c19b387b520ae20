/*
 * Remembers the latest listener, the last ear position and the overall volume in one shared state.
 */
#include "engine/audio/AudioListener.h"

#include "engine/core/Global.h"
#include "engine/render/Camera.h"

namespace engine::inline audio {
namespace {

struct State {
    Handle<AudioListener> current;
    Vec3 position{0};
    float volume = 1;
};

}  // namespace

Vec3 AudioListener::Position() {
    State& state = Global<State>();
    const Component* ear = state.current;
    if (!ear || !ear->IsActiveAndEnabled()) ear = Camera::Main();
    if (ear) state.position = ear->Owner().Position();
    return state.position;
}

float AudioListener::Volume() {
    return Global<State>().volume;
}

void AudioListener::SetVolume(float volume) {
    Global<State>().volume = Clamp01(volume);
}

void AudioListener::OnActivated() {
    // The listener before it is forgotten: when this one is switched off, the camera takes over,
    // not the earlier one.
    Global<State>().current = this;
}

}  // namespace engine::inline audio
