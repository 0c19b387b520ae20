#pragma once

#include "game/creatures/animation/base/RigAnimationBase.h"
#include "game/frame/rooms/RoomRestrictions.h"
#include "game/room/toys/HeldSound.h"
#include "game/room/toys/ToyBase.h"

namespace game::inline room {

/// The chains of a machine that is still for sale play over its other clips.
constexpr int CHAINS_TRACK = 1;

/// A seat in the arcade. It still welcomes a creature while it is locked, since a drop on it is an offer to buy.
class ArcadeToy : public ToyBase {
public:
    void SetLocked() override { state = ToyState::Locked; }
    void OnTouch(const SharedTouch&) override {}

protected:
    /// Wipes whatever the seated creature was playing.
    void ResetAnimalTracks() const;
};

/// A machine that plays one show with one occupant, and lets it go when the show is over. `Clip` has the members
/// `Idle`, `Lock01` and `Unlock01`.
template <NamedEnum Clip>
class ArcadeMachine : public ArcadeToy {
public:
    void Describe(Fields& fields) override {
        ArcadeToy::Describe(fields);
        fields.Required("animController", animController);
    }

    void OnStarted() override {
        Owner().SetY(RoomRestrictions::GetYFromZ(Owner().Position().z));
        StopToyAnimation();
    }

    void SetLocked() override {
        ArcadeToy::SetLocked();
        animController->PlayAnimation(Clip::Lock01, Playback::Once, CHAINS_TRACK);
    }

    void Unlock(bool animate) override {
        ArcadeToy::Unlock(animate);
        animController->ResetTrack(CHAINS_TRACK);
        if (animate) animController->PlayAnimation(Clip::Unlock01, Playback::Once, CHAINS_TRACK);
    }

    /// The occupant is let go where it sits.
    void BeginRemove() override { EndRemove(); }

    void EndRemove() override {
        if (!equippedObject) return;
        StopToyAnimation();
        ArcadeToy::EndRemove();
    }

protected:
    virtual Task Show() = 0;

    void BeginEquip(Object& occupant) override {
        ArcadeToy::BeginEquip(occupant);
        if (animal) DisableAnimalCollider();
    }

    void EndEquip() override {
        ArcadeToy::EndEquip();
        if (animal) ResetAnimalTracks();
        show = Start(ShowAndRelease());
    }

    void EquippedUpdate() override { HoldOnSeat(); }

    void StopToyAnimation() override {
        show.Stop();
        sound.Stop();
        animController->PlayAnimation(Clip::Idle, Playback::Loop);
    }

    /// Plays one of the machine's clips; await it for the clip's end.
    Wait Play(Clip clip) {
        animController->PlayAnimation(clip, Playback::Once);
        return Seconds(animController->GetAnimationDuration(clip));
    }

    Handle<RigAnimationBase<Clip>> animController;
    /// Cut short with the show.
    HeldSound sound;

private:
    Task ShowAndRelease() {
        co_await Show();
        BeginRemove();
    }

    TaskHandle show;
};

}  // namespace game::inline room
