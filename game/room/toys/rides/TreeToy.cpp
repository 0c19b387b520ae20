#include "game/room/toys/rides/TreeToy.h"

#include "engine/rig/Rig.h"

namespace game::inline room {
namespace {

/// Above the idle, which it moves on from wherever the idle has the branch.
constexpr int LANDING_TRACK = 1;
/// How near the seat the rider must come to weigh on it, and how far it must go to let go of it: a rider settles on
/// the nest with a little bounce, which is no take-off.
constexpr float ON_SEAT = 0.1f, OFF_SEAT = 0.2f;
/// How long the branch takes to go over from a dip still under way to the next one, so that it does not snap.
constexpr float CUT_SHORT_MIX = 0.12f;

}  // namespace

void TreeToy::BeginEquip(Object& occupant) {
    ToyBase::BeginEquip(occupant);
    beginPos = {occupant.Position().x, toySnapPosition->Position().y, Owner().Parent()->Position().z};
}

void TreeToy::Tick() {
    ToyBase::Tick();
    // The branch gives as the rider comes down on it, not once the rider has found its feet, and springs up as the
    // rider takes off.
    const bool onSeat =
        equippedObject && state != ToyState::Empty && state != ToyState::Locked &&
        glm::distance(equippedObject->Position(), toySnapPosition->Position()) < (riderOnSeat ? OFF_SEAT : ON_SEAT);
    if (onSeat == riderOnSeat) return;
    riderOnSeat = onSeat;
    if (Rig* rig = toySnapPosition->GetComponentInParent<Rig>()) {
        Tracks& tracks = rig->GetTracks();
        tracks.SetAdditive(LANDING_TRACK, true);
        // At once from rest: each is sharpest in its first tenth of a second, and ends where it began. A rider who
        // takes off while the branch still gives, though, has the branch go over from where it is.
        const bool cutShort = !branchMove.IsComplete();
        branchMove = tracks.Play(LANDING_TRACK, onSeat ? "land" : "leave", false);
        branchMove.SetMixDuration(cutShort ? CUT_SHORT_MIX : 0);
    }
}

}  // namespace game::inline room
