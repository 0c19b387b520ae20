#pragma once

#include "engine/rig/Rig.h"
#include "game/economy/seasons/EnvironmentEffect.h"

namespace game::inline creatures {

/// Tints a toy, a machine or a piece of scenery with the room's seasonal light.
class RigEnvironmentListener final : public Component {
public:
    void Describe(Fields& fields) override;
    void Validate() override;
    void OnActivated() override;
    void OnStarted() override;

    void UpdateVisuals(EnvironmentEffectType effect, float fraction);

private:
    Handle<Rig> skeleton;
    /// The slots to tint; none means the whole rig.
    std::vector<std::string> slotsToChange;
    /// Tint all the other slots instead.
    bool ignoreSelectedSlots = false;
};

}  // namespace game::inline creatures
