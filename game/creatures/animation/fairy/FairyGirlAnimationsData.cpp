/*
 * Plays the fairy's clips by looking up each one's record in the shared FairyGirlClips, which
 * gives the track, sound and particles. The two PlayAnimation overloads do the work for single
 * clips, random or next picks from a bundle, and sequences. They consult or clear the loop memory
 * first, then start the effects, then the clip. A sequence runs on the base's single pending
 * callback, one clip at a time.
 */
#include "game/creatures/animation/fairy/FairyGirlAnimationsData.h"

#include "engine/core/Log.h"
#include "game/frame/audio/SoundController.h"

namespace game::inline creatures {
namespace {

FairyGirlAnimationsBundle& Bundle(FairyGirlAnimationBundleName name) {
    return FairyGirlClips::Get().bundledAnimations[name];
}

std::optional<FairyGirlAnimName> DrawFrom(FairyGirlAnimationBundleName bundle) {
    const auto name = Bundle(bundle).GetWeightedAnimation();
    if (!name) Log::Error("Bundle not defined: {}", EnumName(bundle));
    return name;
}

}  // namespace

void FairyGirlAnimationsData::Describe(Fields& fields) {
    RigAnimationBase::Describe(fields);
    fields.Optional("isSoundSpatial", isSoundSpatial);
    fields.Optional("particlesController", particlesController);
}

const FairyGirlAnimation* FairyGirlAnimationsData::GetAnimationData(FairyGirlAnimName name) {
    // A number cast to the enum may match no member, and its name is then empty. The test comes
    // before the lookup, so such a value is never used as a key.
    if (!EnumName(name).empty()) return &FairyGirlClips::Get().singleAnimations[name];
    Log::Error("Animation does not exist: {}", static_cast<int>(name));
    return nullptr;
}

TrackEntry FairyGirlAnimationsData::PlayAnimation(FairyGirlAnimName name, Playback playback, TrackIndex) {
    const FairyGirlAnimation* record = GetAnimationData(name);
    // Asked before the effects, so that a repeated request for a running loop does not start its
    // sound again. This return also leaves a pending callback waiting.
    if (!record || !TryHandleLoopAnimation(playback, name, record->trackIndex)) return {};
    PlayEffects(*record, playback);
    return PlayAnimationTrackEntry(ClipName(name), playback, record->trackIndex);
}

void FairyGirlAnimationsData::PlayAnimation(FairyGirlAnimName name, TrackIndex, AnimationCallback callback) {
    const FairyGirlAnimation* record = GetAnimationData(name);
    if (!record) return;
    // Called only to forget the track's loop, so that the same loop can start again after this
    // clip. For Once the answer is always true.
    TryHandleLoopAnimation(Playback::Once, name, record->trackIndex);
    PlayEffects(*record, Playback::Once);
    PlayAnimationCallback(ClipName(name), std::move(callback), record->trackIndex);
}

void FairyGirlAnimationsData::PlayAnimationWithMix(FairyGirlAnimName name, Playback playback, float mixDuration) {
    PlayAnimation(name, playback).SetMixDuration(mixDuration);
}

void FairyGirlAnimationsData::PlayEffects(const FairyGirlAnimation& record, Playback playback) const {
    PlayAnimationSound(record.AnimSound());
    // A clip on any other track brings its sound but no particles.
    if (record.trackIndex == 0 && particlesController)
        particlesController->TryPlayParticles(record.particlesType, playback, record.direction);
}

void FairyGirlAnimationsData::PlayAnimationSound(const Asset<AudioClip>& sound) const {
    if (sound) SoundController::PlaySound(sound, isSoundSpatial, Owner().Position().x);
}

void FairyGirlAnimationsData::PlayRandomInBundle(FairyGirlAnimationBundleName bundle, Playback playback) {
    if (const auto name = DrawFrom(bundle)) PlayAnimation(*name, playback);
}

void FairyGirlAnimationsData::PlayRandomInBundle(FairyGirlAnimationBundleName bundle, AnimationCallback callback) {
    if (const auto name = DrawFrom(bundle)) PlayAnimation(*name, 0, std::move(callback));
}

void FairyGirlAnimationsData::PlayNextInBundle(FairyGirlAnimationBundleName bundle, Playback playback,
                                               AnimationCallback callback) {
    const auto name = Bundle(bundle).GetNextAnimation();
    if (!name) return Log::Error("Bundle not defined");
    // An empty callback must go to the other overload, since this one would play the clip once
    // whatever `playback` says.
    if (callback)
        PlayAnimation(*name, 0, std::move(callback));
    else
        PlayAnimation(*name, playback);
}

void FairyGirlAnimationsData::RepeatLastAnimationInBundle(FairyGirlAnimationBundleName bundle, Playback playback) {
    const auto name = Bundle(bundle).GetPreviousAnimation();
    if (!name) return Log::Error("Bundle not defined");
    // Goes round PlayAnimation, whose loop memory could refuse a loop that is already running. A
    // pending callback is still cancelled.
    PlayAnimationTrackEntry(ClipName(*name), playback, 0);
}

void FairyGirlAnimationsData::PlaySequence(std::vector<FairyGirlAnimName> names, AnimationCallback callback) {
    // Raised on each call, the recursive ones included. If a sequence's first clip waits with
    // number 1 and a new sequence makes it 2, the old callback no longer matches and stops there.
    // An empty list raises it too, and so ends an earlier sequence.
    const int number = ++sequenceNumber;
    if (names.empty()) {
        if (callback) callback();
        return;
    }
    const FairyGirlAnimName first = names.front();
    names.erase(names.begin());
    // The callback owns the remaining names and hands them to the next call, until an empty list
    // reaches the final callback. A clip that never calls back, such as one the rig lacks, holds
    // the sequence there.
    PlayAnimation(first, 0, [this, number, rest = std::move(names), callback = std::move(callback)] {
        if (number == sequenceNumber) PlaySequence(rest, callback);
    });
}

void FairyGirlAnimationsData::SetEmptyAnimation(FairyGirlAnimName name, float mixDuration) {
    const FairyGirlAnimation* record = GetAnimationData(name);
    if (!record) return;
    // The loop is forgotten as it blends out; otherwise the next request for it would count as a
    // repeat and play nothing.
    TryHandleLoopAnimation(Playback::Once, name, record->trackIndex);
    SetEmptyAnimation(record->trackIndex, mixDuration);
}

}  // namespace game::inline creatures
