/*
 * Turns each way of playing into a `Playback` handed to `Begin`, and works out the pitch and gain
 * it has at the moment, while `Audio` moves the entries along and removes those that are over.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/content/Fields.h"

namespace engine::inline audio {

void AudioSource::Describe(Fields& fields) {
    fields.Optional("clip", clip);
    fields.Optional("volume", volume);
    fields.Optional("pitch", pitch);
    fields.Optional("loop", loop);
    fields.Optional("mute", mute);
    fields.Optional("playOnActivate", playOnActivate);
    fields.Optional("group", group);
    fields.Optional("spatial", spatial);
    fields.Optional("minDistance", minDistance);
    fields.Optional("maxDistance", maxDistance);
}

void AudioSource::OnActivated() {
    if (playOnActivate) Play();
}

void AudioSource::Play(float offset) {
    Begin({.clip = clip, .time = std::max(offset, 0.f)});
}

void AudioSource::PlayDelayed(float delay) {
    Begin({.clip = clip, .delay = std::max(delay, 0.f)});
}

void AudioSource::PlayOneShot(const Asset<AudioClip>& shot, float volumeScale) {
    // `ownPitch` also marks the entry as a one-shot, which neither loops nor is replaced by
    // `Play`.
    Begin({.clip = shot, .volumeScale = volumeScale, .ownPitch = pitch});
}

float AudioSource::PlayTime() const {
    const auto own = std::ranges::find_if(playbacks, [](const Playback& playback) { return !playback.ownPitch; });
    return own == playbacks.end() ? 0 : static_cast<float>(own->time);
}

void AudioSource::Begin(Playback playback) {
    // This comes before the checks, so `Play` without a clip still ends the one that was playing.
    if (!playback.ownPitch) std::erase_if(playbacks, [](const Playback& old) { return !old.ownPitch; });
    if (!playback.clip || !IsEnabled() || !Owner().IsActive()) return;
    playback.id = Audio::Enlist(*this);
    playbacks.push_back(std::move(playback));
}

float AudioSource::PitchOf(const Playback& playback) const {
    // The lower bound keeps time moving even at pitch 0, so that a playback can end.
    return Clamp(playback.ownPitch.value_or(pitch), 0.01f, 8.f);
}

float AudioSource::GainOf(const Playback& playback) const {
    // Volume 0.5 in a group at -20 dB gives 0.5 * 0.1 = 0.05 at full listener volume.
    return mute ? 0 : std::max(volume * playback.volumeScale, 0.f) * AudioMixer::Gain(group) * AudioListener::Volume();
}

}  // namespace engine::inline audio
