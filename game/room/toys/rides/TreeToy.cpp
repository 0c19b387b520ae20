#include "game/room/toys/rides/TreeToy.h"

#include "engine/rig/Rig.h"

namespace game::inline room {
namespace {

/// Above the idle, which it moves on from wherever the idle has the branch.
constexpr int LANDING_TRACK = 1;
/// How near the seat the rider must be to weigh on it.
constexpr float ON_SEAT = 0.05f;

}  // namespace

void TreeToy::BeginEquip(Object& occupant) {
    ToyBase::BeginEquip(occupant);
    beginPos = {occupant.Position().x, toySnapPosition->Position().y, Owner().Parent()->Position().z};
    hasLanded = false;
}

void TreeToy::Tick() {
    ToyBase::Tick();
    // The branch gives as the rider comes down on it, not once the rider has found its feet.
    if (hasLanded || !equippedObject || (state != ToyState::Equipping && state != ToyState::Equipped)) return;
    if (glm::distance(equippedObject->Position(), toySnapPosition->Position()) > ON_SEAT) return;
    hasLanded = true;
    if (Rig* rig = toySnapPosition->GetComponentInParent<Rig>()) {
        Tracks& tracks = rig->GetTracks();
        tracks.SetAdditive(LANDING_TRACK, true);
        // At once: the dip is sharpest in its first tenth of a second.
        tracks.Play(LANDING_TRACK, "land", false).SetMixDuration(0);
    }
}

}  // namespace game::inline room
