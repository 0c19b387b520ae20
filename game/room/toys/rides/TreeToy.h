#pragma once

#include "game/room/toys/ToyBase.h"

namespace game::inline room {

/// A perch for a creature or the fairy, who leaves it level with the seat and at the depth of the tree: the object that
/// this one is a child of.
class TreeToy final : public ToyBase {
public:
    void Validate() override {
        if (!Owner().Parent()) throw ContentError("a TreeToy belongs on a child of its tree");
    }

private:
    void BeginEquip(Object& occupant) override {
        ToyBase::BeginEquip(occupant);
        beginPos = {occupant.Position().x, toySnapPosition->Position().y, Owner().Parent()->Position().z};
    }
};

}  // namespace game::inline room
