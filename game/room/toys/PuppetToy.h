#pragma once

#include "game/room/toys/ToyAnimations.h"
#include "game/room/toys/ToyBase.h"

namespace game::inline room {

/// A toy with a puppet, which rests from the start and again whenever an occupant has left.
class PuppetToy : public ToyBase {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void EndRemove() override;

protected:
    void StopToyAnimation() override { animList->PlayAnimation(ToyAnimation::Idle, Playback::Loop); }
    /// The puppet's clip has passed a named event.
    virtual void OnClipEvent(std::string_view /*name*/) {}
    /// The puppet's clip has reached its end, as a looping one does on every loop.
    virtual void OnClipCompleted() {}

    Handle<ToyAnimations> animList;
};

}  // namespace game::inline room
