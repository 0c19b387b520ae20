#pragma once

#include <vector>

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Graphic.h"
#include "game/Game.h"

namespace game::inline ui {

/// A plain button that shows its state on every image and label that it had when first activated.
class MultipleImageButton final : public Button {
public:
    void OnActivated() override {
        if (targetGraphics.empty()) {
            for (Graphic* graphic : Owner().GetComponentsInChildren<Graphic>(Search::All))
                targetGraphics.emplace_back(graphic);
        }
        Button::OnActivated();
    }

private:
    void DoStateTransition(ControlState state, bool instant) override {
        if (transition == ControlTransition::None) return;
        for (Graphic* graphic : targetGraphics) {
            if (graphic) graphic->CrossFadeColor(colors.Of(state), instant ? 0 : colors.fadeDuration);
        }
    }

    std::vector<Handle<Graphic>> targetGraphics;
};

}  // namespace game::inline ui
