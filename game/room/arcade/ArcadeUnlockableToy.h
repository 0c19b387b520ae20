#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/economy/tunes/TuneLocks.h"
#include "game/room/arcade/machines/AirHockey.h"

namespace game::inline room {

/// An arcade machine as something to buy: its toys, which lock and unlock together, and its price tag.
class ArcadeUnlockableToy final : public LockedWithTunes, public IPointerClickHandler {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnPointerClick(const PointerEvent& event) override;

    /// Whether the player has yet to buy it, however it looks.
    bool IsLocked() const override;
    /// These change how it looks and what it seats, and leave the ownership as it is.
    void Unlock(bool animate) override;
    void Lock() override;

    ToyType Kind() const { return type; }

    /// A creature was dropped on one of its toys, or on its price: an offer to buy it while it is locked.
    void NotifyDraggedOver();

    /// Raised only while it is locked.
    Event<ArcadeUnlockableToy&> OnLockedToyClick, OnLockedToyDraggedOver;

private:
    ToyType type = ToyType::AirHockey;
    std::vector<Handle<ToyBase>> includedToyBases;
    Handle<TunesLock> tunesLock;
    Handle<ParticleSystem> glowParticles;
    /// The table wears the chains for its two seats.
    Handle<AirHockeyAnimations> hockeyAnimations;
};

}  // namespace game::inline room
