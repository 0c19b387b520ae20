#pragma once

#include "engine/rig/Rig.h"
#include "game/Game.h"

namespace game::inline creatures {

/// Lets a rig step itself only near the camera. For scenery that has no puppet: a puppet rests off screen by itself.
class RigObjectOptimiser final : public Component {
public:
    /// How far beyond the edge of the view still counts as near, in half widths of the view.
    static constexpr float VISIBILITY_MULTIPLIER = 0.5f;

    void Describe(Fields& fields) override { fields.Required("skeleton", skeleton); }
    void Tick() override;

private:
    Handle<Rig> skeleton;
};

}  // namespace game::inline creatures
