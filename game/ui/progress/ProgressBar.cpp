/*
 * Stores a new value at once but shows it in the next tick, where listeners, image and label are
 * updated together. Completion is only noted there, and announced a tick later.
 */
#include "game/ui/progress/ProgressBar.h"

#include <fmt/format.h>

namespace game::inline ui {

void ProgressBar::OnCreated() {
    fillImage = GetComponent<UIImage>();
    fillText = Owner().GetComponentInChildren<UILabel>();
}

void ProgressBar::SetValue(float newValue) {
    value = newValue;
    isUpdating = true;
}

void ProgressBar::Tick() {
    if (isDone) {
        OnDone.Raise();
        OnDone.Clear();
        OnChange.Clear();
    } else if (isUpdating) {
        // Cuts off rather than rounds, so 0.999 still reads 99%.
        const int percent = static_cast<int>(value * 100);
        OnChange.Raise(static_cast<float>(percent));
        if (fillImage) fillImage->fillAmount = Clamp01(value);
        if (fillText) fillText->SetText(value > 1 ? " Done!" : fmt::format("{}%", percent));
        isUpdating = false;
        isDone = value >= 1;
    }
}

}  // namespace game::inline ui
