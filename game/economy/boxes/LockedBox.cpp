/*
 * Runs a crate's rattling, resting and opening. A tap or an expired idle cooldown plays the idle
 * clip of each track, and a coroutine per track then freezes it in its resting pose and draws a
 * new cooldown. Taps and the auto-open path both end in `TryOpenBox`, which lets `Open` run once.
 * Until `Init` has filled the clip maps, the box does not rattle by itself.
 */
#include "game/economy/boxes/LockedBox.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/frame/audio/SoundController.h"
#include "game/frame/input/InputManager.h"

namespace game::inline economy {
namespace {

constexpr float TAP_RATTLE_TIME = 1;

}  // namespace

void LockedBox::Describe(Fields& fields) {
    fields.Required("anim", anim);
    fields.Required("animations", animations);
    fields.Optional("autoOpen", autoOpen);
    fields.Optional("minTimeBetweenIdle", minTimeBetweenIdle);
    fields.Optional("maxTimeBetweenIdle", maxTimeBetweenIdle);
}

void LockedBox::Validate() {
    // Called only for its exception: `Init` takes the resting clip of every track from the Main
    // entry.
    AnimationsOf(BoxTrack::Main);
}

void LockedBox::OnActivated() {
    ListenWhileActive(InputManager::OnInputStateChanged(), [this](bool enabled) { canClick = enabled; });
}

void LockedBox::OnStarted() {
    if (autoOpen) probe = GetComponent<Sprite>();
    if (probe) probe->SetEnabled(false);
    ResetIdleAnimCooldown();
}

void LockedBox::Init() {
    anim->Init();
    resetAnims.clear();
    idleAnims.clear();
    // Until it is unchained, every track rests in Main's clip, even one that has no animations of
    // its own and therefore never rattles.
    for (const auto& track : ENUM_MEMBERS<BoxTrack>) resetAnims[track.value] = AnimationsOf(BoxTrack::Main).idleAnim;
    for (const BoxAnimationList& clips : animations) idleAnims[clips.track] = clips.idleAnim;
    ResetIdleAnimCooldown();
}

void LockedBox::Tick() {
    if (!canClick) return;
    CountTowardsAutoOpen();

    // Auto-open time has already been counted above, so it also runs during a rattle, whereas the
    // idle cooldown waits.
    if (playingAnimation || !isIdleAnimationEnabled || idleAnims.empty()) return;
    idleAnimCooldown -= Time::Delta();
    if (idleAnimCooldown > 0) return;
    PlayAnimationsAndReset(0);
    // The map is sorted in descending order, so the highest track's clip sets the spacing of the
    // sounds.
    Start(RattleSounds(anim->GetAnimationDuration(idleAnims.begin()->second)));
}

void LockedBox::CountTowardsAutoOpen() {
    // Counts only while all locks are open. After 7 seconds the probe is enabled, and its coming
    // into view leads through `OnBecameShown` to the opening.
    if (!probe || canAutoOpen || isOpened || !AllLocksUnlocked()) return;
    autoOpenTimer += Time::Delta();
    canAutoOpen = autoOpenTimer >= AUTO_OPEN_TIMEOUT;
    probe->SetEnabled(canAutoOpen);
}

void LockedBox::OnBecameShown() {
    if (canAutoOpen) TryOpenBox();
}

void LockedBox::OnPointerClick(const PointerEvent&) {
    if (!CanRattle()) return;
    anim->SetTimeScale(1);
    PlaySoundHere(Sounds::BoxDrop);
    PlaySoundHere(Sounds::BoxRattle);
    PlayAnimationsAndReset(TAP_RATTLE_TIME);
    // Does nothing while a lock is closed, so the tap then only rattles the box.
    TryOpenBox();
}

void LockedBox::TryOpenBox() {
    if (isOpened || !AllLocksUnlocked()) return;
    // Set before `Open`, so a listener that calls back into this method is turned away by the
    // check above.
    isOpened = playingAnimation = true;
    Open();
}

const BoxAnimationList& LockedBox::AnimationsOf(BoxTrack track) const {
    const auto found = std::ranges::find(animations, track, &BoxAnimationList::track);
    if (found == animations.end()) throw ContentError(fmt::format("the box has no animations for {}", EnumName(track)));
    return *found;
}

void LockedBox::Unchain(BoxTrack track) {
    resetAnims[track] = idleAnims[track] = AnimationsOf(track).unchainedAnim;
}

void LockedBox::SetAndPlayUnchainedAnimation(BoxTrack track, Playback playback) {
    Unchain(track);
    anim->PlayAnimation(resetAnims[track], track, playback);
}

void LockedBox::PlayAnimationsAndReset(float endTime) {
    playingAnimation = true;
    for (const auto& [track, clip] : idleAnims)
        Start(ResetAfter(track, anim->PlayAnimation(clip, track, Playback::Once, endTime)));
}

Task LockedBox::ResetAfter(BoxTrack track, TrackEntry clip) {
    co_await Until([clip] { return clip.IsComplete() || clip.IsRetired(); });
    // A retired clip has given way to another on its track; resetting now would cut that one off.
    if (!clip.IsRetired()) ResetAnimations(track);
}

void LockedBox::ResetAnimations(BoxTrack track) {
    const TrackEntry rest = anim->PlayAnimation(resetAnims.at(track), track, Playback::Once);
    rest.SetTimeScale(0);
    rest.SetMixDuration(0);
    playingAnimation = false;
    ResetIdleAnimCooldown();
}

void LockedBox::ResetIdleAnimCooldown() {
    idleAnimCooldown = Random::Range(minTimeBetweenIdle, maxTimeBetweenIdle);
}

Task LockedBox::RattleSounds(float duration) {
    PlaySoundHere(Sounds::BoxRattle);
    // For a clip of 3 seconds the waits are 0.5 and 0.75, which puts the sounds at 0, 0.5 and 1.25
    // seconds.
    co_await Seconds(duration / 3 - 0.5f);
    PlaySoundHere(Sounds::BoxRattle);
    co_await Seconds(duration / 3 - 0.25f);
    PlaySoundHere(Sounds::BoxRattle);
}

void LockedBox::PlaySoundHere(Sounds sound) const {
    SoundController::PlaySound(sound, 1, true, Owner().Position().x);
}

}  // namespace game::inline economy
