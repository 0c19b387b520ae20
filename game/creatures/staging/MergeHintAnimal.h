#pragma once

#include "game/creatures/AnimalData.h"
#include "game/ui/buttons/AnimatableButton.h"

namespace game::inline creatures {

class BaseAnimalBehaviour;
class MachinePod;

/// A button that shows the creature which the matching machine suggests for a pod. Pressing it fetches that creature,
/// unless it is asleep or not in the room.
class MergeHintAnimal final : public AnimatableButton {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    /// What a press does.
    void Fetch();

    UnicornTypes displayingType = UnicornTypes::None;
    Event<BaseAnimalBehaviour&, MachinePod&> OnHintClick;

private:
    Handle<MachinePod> targetPod;
};

}  // namespace game::inline creatures
