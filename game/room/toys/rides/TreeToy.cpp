#include "game/room/toys/rides/TreeToy.h"

#include "engine/rig/Rig.h"

namespace game::inline room {
namespace {

/// Above the idle, which it moves on from wherever the idle has the branch.
constexpr int LANDING_TRACK = 1;
/// How near the seat the rider must be to weigh on it.
constexpr float ON_SEAT = 0.1f;

}  // namespace

void TreeToy::BeginEquip(Object& occupant) {
    ToyBase::BeginEquip(occupant);
    beginPos = {occupant.Position().x, toySnapPosition->Position().y, Owner().Parent()->Position().z};
}

void TreeToy::Tick() {
    ToyBase::Tick();
    // The branch gives as the rider comes down on it, not once the rider has found its feet, and springs up as the
    // rider takes off.
    const bool onSeat = equippedObject && state != ToyState::Empty && state != ToyState::Locked &&
                        glm::distance(equippedObject->Position(), toySnapPosition->Position()) < ON_SEAT;
    if (onSeat == riderOnSeat) return;
    riderOnSeat = onSeat;
    if (Rig* rig = toySnapPosition->GetComponentInParent<Rig>()) {
        Tracks& tracks = rig->GetTracks();
        tracks.SetAdditive(LANDING_TRACK, true);
        // At once: each is sharpest in its first tenth of a second, and ends where it began.
        tracks.Play(LANDING_TRACK, onSeat ? "land" : "leave", false).SetMixDuration(0);
    }
}

}  // namespace game::inline room
