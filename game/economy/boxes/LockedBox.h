#pragma once

#include <map>
#include <vector>

#include "engine/input/PointerEvent.h"
#include "engine/render/Sprite.h"
#include "game/creatures/animation/props/LockedBoxAnimations.h"
#include "game/frame/audio/Sounds.h"

namespace game::inline economy {

/// A gift crate in chains, held by up to three padlocks that a subclass opens. It rattles now and then, and once every
/// lock is open a tap opens it. Nothing of it is saved: its owner calls `Init` whenever the room loads.
///
/// With `autoOpen`, and a sprite on its object to tell when it is in view, it also opens by itself.
class LockedBox : public Component, public IPointerClickHandler, public IVisibilityListener {
public:
    static constexpr float AUTO_OPEN_TIMEOUT = 7;

    void Describe(Fields& fields) override;
    void Validate() override;
    void OnActivated() override;
    void OnStarted() override;
    void Tick() override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnBecameShown() override;

    /// Closes every lock. A subclass then unchains those that are already open.
    virtual void Init();
    virtual bool AllLocksUnlocked() const { return false; }
    void TryOpenBox();

    /// Raised once.
    Event<> OnBoxOpen;

protected:
    /// By default it opens on the spot.
    virtual void Open() { OnBoxOpen.Raise(); }

    bool IsOpened() const { return isOpened; }
    bool CanRattle() const { return canClick && !playingAnimation && !unlockSequenceInProgress && !isOpened; }
    /// Throws for a track that the box lacks.
    const BoxAnimationList& AnimationsOf(BoxTrack track) const;
    /// From now on the track rests, and rattles, without its chain.
    void Unchain(BoxTrack track);
    void SetAndPlayUnchainedAnimation(BoxTrack track, Playback playback);
    /// Plays every idle clip once. An `endTime` above 0 cuts them there.
    void PlayAnimationsAndReset(float endTime);
    /// Freezes the track on the first frame of its resting clip.
    void ResetAnimations(BoxTrack track);
    void ResetIdleAnimCooldown();
    void PlaySoundHere(Sounds sound) const;

    Handle<LockedBoxAnimations> anim;
    std::vector<BoxAnimationList> animations;
    std::map<BoxTrack, BoxAnimation> resetAnims;
    /// The highest lock first.
    std::map<BoxTrack, BoxAnimation, std::greater<>> idleAnims;

    /// Follows the room's input; while it is off, the box's clocks stand still.
    bool canClick = true;
    bool playingAnimation = false;
    bool isIdleAnimationEnabled = true;
    bool unlockSequenceInProgress = false;

private:
    void CountTowardsAutoOpen();
    Task ResetAfter(BoxTrack track, TrackEntry clip);
    Task RattleSounds(float duration);

    bool autoOpen = false;
    float minTimeBetweenIdle = 8, maxTimeBetweenIdle = 12;

    bool isOpened = false;
    bool canAutoOpen = false;
    float autoOpenTimer = 0;
    float idleAnimCooldown = 0;
    /// Hidden until the box may open by itself, so that it then comes into view even if the box already is.
    Handle<Sprite> probe;
};

}  // namespace game::inline economy
