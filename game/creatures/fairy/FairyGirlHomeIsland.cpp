/*
 * Animates the island while the fairy sits on it. SetFairyEquipped starts a short countdown, Tick
 * runs it down and raises the rainbow once per sitting, and RemoveFairy lowers it again. The same
 * state gates the particle effects, whose clocks stand still on an empty island. Clips pass
 * through Begin, which looks up the record that holds their track and sound.
 */
#include "game/creatures/fairy/FairyGirlHomeIsland.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/frame/audio/SoundController.h"

namespace game::inline creatures {

using enum FairyGirlHomeAnimation;

namespace {

constexpr float RAINBOW_DELAY = 0.25f;
// ResetTrack takes this number as it stands, while clips run on the track of their record, so the
// record of RainbowOut must name the same one.
constexpr int RAINBOW_TRACK = 1;

float Draw(Vec2 range) {
    return Random::Cosmetic().Range(range.x, range.y);
}

}  // namespace

void FairyGirlHomeAnimations::Describe(Fields& fields) {
    RigAnimationBase::Describe(fields);
    fields.Required("singleAnimations", singleAnimations);
}

TrackEntry FairyGirlHomeAnimations::PlayAnimation(FairyGirlHomeAnimation name, Playback playback, TrackIndex) {
    const FGAnimationData* const record = Begin(name, playback);
    return record ? RigAnimationBase::PlayAnimation(name, playback, record->trackIndex) : TrackEntry();
}

void FairyGirlHomeAnimations::PlayAnimation(FairyGirlHomeAnimation name, TrackIndex, AnimationCallback callback) {
    if (const FGAnimationData* const record = Begin(name, Playback::Once))
        RigAnimationBase::PlayAnimation(name, record->trackIndex, std::move(callback));
}

const FGAnimationData* FairyGirlHomeAnimations::Begin(FairyGirlHomeAnimation name, Playback playback) {
    const auto found = singleAnimations.find(name);
    if (found == singleAnimations.end()) {
        Log::Error("Animation does not exist: {}", EnumName(name));
        return nullptr;
    }
    const FGAnimationData& record = found->second;
    // Comes before the sound, so that asking again for the running loop does not sound it twice.
    if (!TryHandleLoopAnimation(playback, name, record.trackIndex)) return nullptr;
    SoundController::PlaySound(record.AnimSound(), true, Owner().Position().x);
    return &record;
}

void FairyHomeParticles::Describe(Fields& fields) {
    fields.Required("particles", particles);
    fields.Required("cooldownMinMax", cooldownMinMax);
    fields.Required("durationMinMax", durationMinMax);
}

// One clock serves both phases: when it runs out, a burst gives way to a pause or a pause to a
// burst, and a new draw replaces what is left. With 0.01 s to go and a step of 0.03 s it reaches
// -0.02, and that overshoot is dropped.
void FairyHomeParticles::Advance(float seconds) {
    timeLeft -= seconds;
    if (timeLeft > 0) return;
    if (isPlaying) return Stop();
    particles->Play();
    isPlaying = true;
    timeLeft = Draw(durationMinMax);
}

void FairyHomeParticles::Stop() {
    particles->Stop();
    isPlaying = false;
    timeLeft = Draw(cooldownMinMax);
}

void FairyGirlHomeIsland::Describe(Fields& fields) {
    FairyGirlHome::Describe(fields);
    fields.Required("animations", animations);
    fields.Optional("particles", particles);
}

void FairyGirlHomeIsland::OnStarted() {
    FairyGirlHome::OnStarted();
    animations->PlayAnimation(IslandIdle, Playback::Loop);
    // timeLeft begins at 0, so without this the effects would burst on the first tick with the
    // fairy seated instead of after a pause.
    for (FairyHomeParticles& effect : particles) effect.Stop();
}

void FairyGirlHomeIsland::Tick() {
    if (state == FairyGirlHomeState::Empty) return;
    timeToRainbow -= Time::Delta();
    if (state == FairyGirlHomeState::FairyIdle && timeToRainbow <= 0) ShowRainbow();
    for (FairyHomeParticles& effect : particles) effect.Advance(Time::Delta());
}

void FairyGirlHomeIsland::SetFairyEquipped() {
    FairyGirlHome::SetFairyEquipped();
    timeToRainbow = RAINBOW_DELAY;
}

void FairyGirlHomeIsland::RemoveFairy() {
    for (FairyHomeParticles& effect : particles) effect.Stop();
    // Must be asked before the base method sets Empty. If she leaves within the delay, no rainbow
    // is up and none has to be lowered.
    if (state == FairyGirlHomeState::ShowingRainbow)
        animations->PlayAnimation(RainbowOut, RAINBOW_TRACK, [this] { animations->ResetTrack(RAINBOW_TRACK); });
    FairyGirlHome::RemoveFairy();
}

void FairyGirlHomeIsland::ShowRainbow() {
    // Leaving FairyIdle keeps Tick from starting the rainbow again.
    state = FairyGirlHomeState::ShowingRainbow;
    animations->PlayAnimation(RainbowIn, RAINBOW_TRACK,
                              [this] { animations->PlayAnimation(RainbowIdle, Playback::Loop); });
}

}  // namespace game::inline creatures
