#pragma once

#include "engine/rig/TrackEntry.h"
#include "game/room/toys/ToyBase.h"

namespace game::inline room {

/// A perch for a creature or the fairy, who leaves it level with the seat and at the depth of the tree: the object that
/// this one is a child of. The branch gives under whoever comes down on it and springs up as they leave, by the clips
/// `land` and `leave` of the tree's puppet, which play over its idle.
class TreeToy final : public ToyBase {
public:
    void Validate() override {
        if (!Owner().Parent()) throw ContentError("a TreeToy belongs on a child of its tree");
    }
    void Tick() override;

private:
    void BeginEquip(Object& occupant) override;

    bool riderOnSeat = false;
    /// The branch's last dip.
    TrackEntry branchMove;
};

}  // namespace game::inline room
