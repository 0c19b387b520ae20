#pragma once

#include "engine/rig/Rig.h"
#include "game/creatures/AnimalData.h"

namespace game::inline looks {

/// Gives a rig a kind's own skin, without anything of its saved look.
class NoClothesSkinController final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStarted() override;

    /// Also puts the rig in its setup pose.
    void SetSkin(UnicornTypes kind);

private:
    Handle<Rig> skeletonAnimation;
    UnicornTypes currentUnicornType = UnicornTypes::None;
    bool autoloadSkin = false;
};

}  // namespace game::inline looks
