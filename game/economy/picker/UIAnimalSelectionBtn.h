#pragma once

#include "engine/content/Template.h"
#include "engine/ui/graphics/UIImage.h"
#include "game/creatures/AnimalData.h"
#include "game/ui/buttons/AnimatableButton.h"

namespace game::inline creatures {
class UnicornRigUI;
}

namespace game::inline economy {

/// A place on the picker's boards. It is empty until it is given a creature, which moves only under the finger.
class UIAnimalSelectionBtn final : public AnimatableButton {
public:
    void Describe(Fields& fields) override;
    void Tick() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnActivated() override;

    /// Once.
    void SetupButton(UnicornTypes kind, Picture background);
    bool IsSet() const { return type != UnicornTypes::None; }
    UnicornTypes Kind() const { return type; }

private:
    /// Puts it in its saved look, which may have changed since it was last seen.
    void Dress();
    void PlayIdle();

    Template puppetTemplate;
    Handle<Object> puppetParent;
    Handle<UIImage> buttonImg;

    UnicornTypes type = UnicornTypes::None;
    Handle<UnicornRigUI> rig;
    float idleTimeLeft = 0;
};

}  // namespace game::inline economy
