/*
 * Turns requests and clip names into clips for an adult puppet on a canvas. A broad request goes
 * through Choose, which also gives a time scale; a single name goes through GetAnimation, which
 * puts in a substitute where no clip is found. The result plays at once, in sequence, or with a
 * callback at its end.
 */
#include "game/creatures/animation/ui/UnicornRigUI.h"

#include "game/creatures/animation/adult/AdultRigs.h"
#include "game/creatures/animation/adult/CreatureClips.h"

namespace game::inline creatures {
namespace {

constexpr float ALMOST_THE_END = 0.999f;

// Relies on the order of VivletAnimation: a member added before RandomReactToHairColor counts as
// everyday unless it is excluded by name here.
bool IsEverydayClip(VivletAnimation name) {
    using enum VivletAnimation;
    return name < RandomReactToHairColor && name != BodyToyJump && name != BodyEnterPortal;
}

CreatureClips::Choice Choose(const UnicornRigUI& puppet, Animations request, Playback playback, Direction direction,
                             bool isInToy) {
    using enum ClipSet;
    const CreatureClips& clips = CreatureClips::Get();
    switch (request) {
        case Animations::Neutral: return {clips.RandomOf({faceEmptyAnims})};
        case Animations::Eat: return {clips.RandomOf({bodyEatAnims})};
        // IsEverydayClip turns this name down, so the request ends in Substitute and its logged
        // idle.
        case Animations::EnterPortal: return {puppet.GetAnimation(VivletAnimation::BodyEnterPortal)};
        case Animations::SelectScreen: return {clips.RandomOf({bodySelectScreenAnims})};
        case Animations::SelectScreenFace:
            return {clips.RandomOf({faceSelectScreenAnims, faceHappyAnims, faceNeutralAnims})};
        default:
            // Relies on enum order as well: AirHockeyReadyToPlay and every request after it get a
            // random idle.
            if (request >= Animations::AirHockeyReadyToPlay) return {clips.RandomOf({bodyIdleAnims})};
            return clips.Choose(request, playback, direction, isInToy);
    }
}

}  // namespace

void UnicornRigUI::SetSkeleton(UnicornTypes kind) {
    SetSkeleton(AdultRig(AnimalData::GetUnicornCategoryFromUnicornType(kind)),
                AnimalData::GetUnicornSkinNameByType(kind, true));
}

RigAni UnicornRigUI::GetAnimation(VivletAnimation name, int index) const {
    const CreatureClips& clips = CreatureClips::Get();
    // Overrides the caller's index, so the eating clip is picked at random.
    if (name == VivletAnimation::BodyEat) index = RANDOM_CLIP;
    const auto clip = IsEverydayClip(name) ? clips.Find(name, index) : std::nullopt;
    return clip ? *clip : clips.Substitute(name, Owner());
}

TrackEntry UnicornRigUI::PlayAnimation(Animations request, Playback playback, Direction direction,
                                       RequestOptions options) {
    const auto [clip, timeScale] = Choose(*this, request, playback, direction, options.isInToy);
    // A queued clip is affected by the direction only through Choose, as AddToPlaySequence does
    // not take one.
    TrackEntry entry =
        options.sequence ? AddToPlaySequence(clip, playback) : Controller().PlayAnimation(clip, playback, direction);
    entry.SetTimeScale(timeScale);
    return entry;
}

TrackEntry UnicornRigUI::PlayAnimation(VivletAnimation name, Playback playback, TrackIndex track) {
    return SetClip(GetAnimation(name).refAniName, playback, track);
}

void UnicornRigUI::PlayAnimation(VivletAnimation name, TrackIndex track, AnimationCallback callback) {
    // If the clip tests false, nothing starts and the callback is dropped without being run.
    if (const RigAni clip = GetAnimation(name)) PlayAnimationCallback(clip.refAniName, std::move(callback), track);
}

void UnicornRigUI::SetAnimationStateComplete(VivletAnimation name, TrackIndex track) {
    const TrackEntry entry = PlayAnimation(name, Playback::Once, track);
    // For a clip of 2 s the time becomes 1.998 s, just short of the end.
    entry.SetTime(entry.Duration() * ALMOST_THE_END);
}

void UnicornRigUI::TryPlayClothesAnimation(UnicornDressUpItem item) {
    // Each clip's own index serves as its track, so clips with different indices can play side by
    // side.
    for (const RigAni& clip : CreatureClips::Get().ClipsOf(item)) SetClip(clip.refAniName, Playback::Loop, clip.index);
}

}  // namespace game::inline creatures
