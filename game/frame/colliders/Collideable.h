#pragma once

#include "game/Game.h"

namespace game::inline creatures {
class BedBehaviour;
}

namespace game::inline room {
class ToyBase;
}

namespace game::inline frame {

/// Marks the 2D collider beside it as a place to drop a creature. A touch on it scrolls the room as well.
class Collideable final : public Component {
public:
    void Describe(Fields& fields) override;

    /// What it stands for, if either.
    Handle<ToyBase> toy;
    Handle<BedBehaviour> bed;
};

}  // namespace game::inline frame
