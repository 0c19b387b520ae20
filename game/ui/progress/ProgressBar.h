#pragma once

#include "engine/ui/graphics/UIImage.h"
#include "engine/ui/graphics/UILabel.h"
#include "game/Game.h"

namespace game::inline ui {

/// Fills the image on its object, and writes the percentage into a label on or below it. Once it has reached 1 it is
/// done for good.
class ProgressBar : public Component {
public:
    void OnCreated() override;
    void Tick() override;

    float Value() const { return value; }
    /// Shown at the next tick.
    void SetValue(float newValue);

    /// Gives the whole percent.
    Event<float> OnChange;
    /// Raised once, on the frame after the bar was shown full.
    Event<> OnDone;

protected:
    bool IsUpdating() const { return isUpdating; }

private:
    Handle<UIImage> fillImage;
    Handle<UILabel> fillText;
    float value = 0;
    bool isUpdating = false;
    bool isDone = false;
};

}  // namespace game::inline ui
