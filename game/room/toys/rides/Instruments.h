#pragma once

#include <deque>

#include "engine/physics/Physics2D.h"
#include "game/room/toys/ToyAnimations.h"
#include "game/room/toys/ToyBase.h"

namespace game::inline room {

/// A toy on which the creature jumps from pad to pad, sounding each. It leaves once its time is up and no pad is
/// waiting.
class InstrumentToy : public ToyBase {
protected:
    void BeginEquip(Object& occupant) override;
    void EquippedUpdate() override;
    virtual Vec3 PadPosition(int pad) const = 0;
    virtual void Strike(int pad) = 0;

    /// The pads still to jump to, by number.
    std::deque<int> sequence;
};

/// Plays a few drums at random, and one more for each tap.
class ToyDrums final : public InstrumentToy {
public:
    void Describe(Fields& fields) override;
    void OnTouch(const SharedTouch& touch) override;

private:
    void EndEquip() override;
    Vec3 PadPosition(int pad) const override { return drumPositions[pad]->Position(); }
    void Strike(int pad) override;
    void QueuePad();

    /// Each lies in an object whose `Animator` has the state "Hit".
    std::vector<Handle<Object>> drumPositions;
    /// The first beats number up to but not including `maxJumps`, which is also the most that may wait.
    int minJumps = 0, maxJumps = 0;
    std::vector<Asset<AudioClip>> drumSounds;
};

/// A key of the piano.
class InstrumentNote final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override { keySprite->SetActive(false); }

    void Play();

    Handle<Collider2D> myCollider;
    Handle<Object> snapPoint;

private:
    Asset<AudioClip> clipNote;
    /// Shown for `playTime` while the key is down.
    Handle<Object> keySprite;
    float playTime = 0;

    TaskHandle release;
};

/// Plays the keys that the player taps, in that order.
class ToyPiano final : public InstrumentToy {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnTouch(const SharedTouch& touch) override;
    void EndRemove() override;

private:
    void EndEquip() override;
    void StopToyAnimation() override { animList->PlayAnimation(ToyAnimation::Idle, Playback::Loop); }
    Vec3 PadPosition(int pad) const override { return notes[pad]->snapPoint->Position(); }
    void Strike(int pad) override { notes[pad]->Play(); }

    Handle<ToyAnimations> animList;
    std::vector<Handle<InstrumentNote>> notes;
    int maxCountOfInputs = 0;
};

}  // namespace game::inline room
