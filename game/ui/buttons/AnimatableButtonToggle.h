#pragma once

#include "engine/ui/graphics/UIImage.h"
#include "game/ui/buttons/AnimatableButtonWithCurve.h"

namespace game::inline ui {

/// A button with two looks. With `reverseToggle` several make a radio group, such as a row of tabs.
class AnimatableButtonToggle : public AnimatableButtonWithCurve {
public:
    void Describe(Fields& fields) override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    bool IsToggled() const { return isToggled; }
    /// With no sound and no event.
    void SetToggleState(bool on);
    /// Flips it, and switches the rest of its group off.
    void ChangeToggleState();
    void SimulateClick() { OnPointerClick({}); }

private:
    bool IgnoresTaps() const { return isToggled && !detoggleOnClick; }

    Handle<UIImage> targetImage;
    Picture toggleON, toggleOFF;
    bool detoggleOnClick = false;
    bool isToggled = false;
    std::vector<Handle<AnimatableButtonToggle>> reverseToggle;
};

}  // namespace game::inline ui
