/*
 * Turns behaviour requests, named members and raw clip names into clips on the rig's tracks. A
 * request is resolved by `CreatureClips::Choose`, a member by `GetAnimation`, and both also tell
 * the particles controller when there is one. Outfit, hairstyle and custom loops skip the
 * particles and go straight to `SetClip`. `Init` has to run before `ResetTrack` has any effect,
 * and `Owns` decides which tracks the two of them touch.
 */
#include "game/creatures/animation/adult/UnicornAnimations.h"

#include "game/creatures/animation/adult/CreatureClips.h"
#include "game/creatures/animation/particles/UnicornParticlesController.h"

namespace game::inline creatures {
namespace {

// A request that is not listed gets the idle wings, so a new one needs a case here to look
// different. `KaraokeSong02` gives `WingDown`, for instance, while `KaraokeSong01` and
// `KaraokeSong03` fall through to `WingIdle`.
VivletAnimation WingsFor(Animations request) {
    using enum Animations;
    switch (request) {
        case Run:
        case TreadmillRun: return VivletAnimation::WingIdleRun;
        case Pickup: return VivletAnimation::WingUp;
        case Lay:
        case Sit:
        case AirHockeyReadyToPlay:
        case AirHockeyWinRight:
        case AirHockeyLoseRight:
        case AirHockeyWinLeft:
        case AirHockeyLoseLeft:
        case CottonCandyMaking:
        case CottonCandyEating:
        case HammerToyWin:
        case HammerToyLose:
        case KaraokeSong02:
        case ExitMainRoom:
        case EnterMainRoom:
        case ExitArcadeRoom:
        case EnterArcadeRoom: return VivletAnimation::WingDown;
        default: return VivletAnimation::WingIdle;
    }
}

}  // namespace

void UnicornAnimations::Describe(Fields& fields) {
    DescribePuppet(fields);
    fields.Optional("particlesController", particlesController);
}

void UnicornAnimations::Init() {
    for (const auto& track : ENUM_MEMBERS<AnimationTrack>) {
        if (Owns(track.value)) GetTrackByIndex(track.value);
    }
    initialized = true;
}

// Wings count only where the virtual `HasWings` says so. The three excluded tracks are skipped by
// `Init` and left running by `ResetTrack`.
bool UnicornAnimations::Owns(AnimationTrack track) const {
    if (track == AnimationTrack::Wings) return HasWings();
    return track != AnimationTrack::HairColor && track != AnimationTrack::HairShake && track != AnimationTrack::Custom;
}

void UnicornAnimations::InitParticles(UnicornTypes kind) {
    if (particlesController) particlesController->Init(kind);
}

RigAni UnicornAnimations::GetAnimation(VivletAnimation name, int index) const {
    const CreatureClips& clips = CreatureClips::Get();
    // A wing member is refused before the lookup on a puppet without wings, even if the shared
    // sets have a clip for it. `WingUp` then takes the same path as a member without a set: it is
    // logged and becomes an idle.
    const auto clip = CreatureClips::IsWingClip(name) && !HasWings() ? std::nullopt : clips.Find(name, index);
    return clip ? *clip : clips.Substitute(name, Owner());
}

TrackEntry UnicornAnimations::PlayAnimation(Animations request, Playback playback, Direction direction,
                                            RequestOptions options) {
    const auto [clip, timeScale] = CreatureClips::Get().Choose(request, playback, direction, options.isInToy);
    // `AddToPlaySequence` takes no direction, which is why a queued clip does not turn the
    // creature.
    TrackEntry entry = options.sequence ? AddToPlaySequence(clip, playback) : PlayAnimation(clip, playback, direction);
    // Set after the clip has been placed, so that the speed from `Choose` has the last word on
    // this entry.
    entry.SetTimeScale(timeScale);
    if (particlesController) particlesController->PlayParticles(request, playback, direction, clip.index);
    return entry;
}

TrackEntry UnicornAnimations::PlayAnimation(VivletAnimation name, Playback playback, Direction direction) {
    if (particlesController) particlesController->PlayParticles(name, playback, direction, AnimationTrack::Body);
    return UnicornAnimationBase::PlayAnimation(name, playback, direction);
}

TrackEntry UnicornAnimations::PlayAnimation(VivletAnimation name, Playback playback, TrackIndex track) {
    if (particlesController) particlesController->PlayParticles(name, playback, Direction::Neutral, track);
    // Only the name of the chosen clip is kept. Its own track is dropped in favour of the
    // caller's.
    return SetClip(ClipName(name), playback, track);
}

void UnicornAnimations::PlayAnimation(VivletAnimation name, TrackIndex track, AnimationCallback callback) {
    if (particlesController) particlesController->PlayParticles(name, Playback::Once, Direction::Neutral, track);
    PlayAnimationCallback(ClipName(name), std::move(callback), track);
}

TrackEntry UnicornAnimations::PlayAnimationFromString(std::string_view clip, Playback playback, TrackIndex track) {
    return SetClip(clip, playback, track);
}

void UnicornAnimations::PlayAnimationFromString(std::string_view clip, TrackIndex track, AnimationCallback callback) {
    PlayAnimationCallback(clip, std::move(callback), track);
}

void UnicornAnimations::TryPlayCustomAnimation(UnicornTypes kind) {
    const RigAni clip = CreatureClips::Get().ClipOf(kind);
    // `SetClip` ignores an empty name, so a kind without a loop leaves the track as it was.
    SetClip(clip.refAniName, Playback::Loop, clip.index);
}

void UnicornAnimations::TryPlayClothesAnimation(UnicornDressUpItem item) {
    for (const RigAni& clip : CreatureClips::Get().ClipsOf(item)) SetClip(clip.refAniName, Playback::Loop, clip.index);
}

void UnicornAnimations::TryPlayHairstyleAnimation(Hairstyle hairstyle) {
    const RigAni clip = CreatureClips::Get().ClipOf(hairstyle);
    // A hairstyle without a loop must empty the track, or the loop of the previous hairstyle would
    // go on. The mix of 0 makes the cut immediate.
    if (!SetClip(clip.refAniName, Playback::Loop, clip.index)) SetEmptyAnimation(clip.index, 0);
}

void UnicornAnimations::ResetClothesAnimation(DressUpCategoryType category) {
    switch (category) {
        case DressUpCategoryType::Necklace: return ResetTrack(AnimationTrack::ChristmasNecklace);
        case DressUpCategoryType::Hat: return ResetTrack(AnimationTrack::ChristmasHorns);
        case DressUpCategoryType::Hairstyle: return ResetTrack(AnimationTrack::Hair);
        case DressUpCategoryType::Sets: return ResetAllClothesAnimations();
        default: return;
    }
}

void UnicornAnimations::ResetAllClothesAnimations() {
    ResetTrack(AnimationTrack::ChristmasNecklace);
    ResetTrack(AnimationTrack::ChristmasHorns);
}

void UnicornAnimations::ResetTrack(AnimationTrack track) {
    if (!initialized) return;
    // The inner call takes a `RigTrack` and so picks the base overload, not this one again. The
    // event below is raised even when the track is not owned.
    if (Owns(track)) ResetTrack(GetTrackByIndex(track));
    OnResetTrack.Raise();
}

// `OnResetTrack` is raised once per track, so three times in all once initialized, also on a
// puppet without wings.
void UnicornAnimations::ResetAllMainTracks() {
    for (const AnimationTrack track : {AnimationTrack::Body, AnimationTrack::Face, AnimationTrack::Wings})
        ResetTrack(track);
}

TrackEntry PegasiAnimations::PlayAnimation(Animations request, Playback playback, Direction direction,
                                           RequestOptions options) {
    // The wings loop on their own track and change at once, even when `options.sequence` makes the
    // body clip wait its turn.
    PlayAnimation(WingsFor(request), Playback::Loop, AnimationTrack::Wings);
    // The qualified name avoids virtual dispatch, which would come back to this override without
    // end.
    return UnicornAnimations::PlayAnimation(request, playback, direction, options);
}

void UnicornAnimationsByCategory::Describe(Fields& fields) {
    fields.Required("unicornCategory", unicornCategory);
    fields.Required("animations", animations);
}

}  // namespace game::inline creatures
