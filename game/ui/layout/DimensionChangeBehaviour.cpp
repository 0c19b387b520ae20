/*
 * Performs actions on objects according to the shape of the screen. Each change of dimensions, and
 * activation if executeOnActivated is set, runs through the properties in order and performs every
 * entry that applies, so a later one can override an earlier one.
 */
#include "game/ui/layout/DimensionChangeBehaviour.h"

#include "engine/core/Screen.h"
#include "game/ui/layout/DimensionsChangeListener.h"

namespace game::inline ui {

void AspectRatioProperties::Describe(Fields& fields) {
    fields.Optional("target", target);
    fields.Required("aspectRatio", aspectRatio);
    fields.Required("condition", condition);
    fields.Required("actionToPerform", actionToPerform);
}

bool AspectRatioProperties::AppliesTo(float screenAspect) const {
    const float ratio = aspectRatio.x / aspectRatio.y;
    if (condition == MoreLessEqual::Equal) return ratio == screenAspect;
    // The condition describes the entry's ratio against the screen's: 16 by 9, about 1.78, with
    // Less applies on a screen of 2.17, not on one of 1.33. A tie does not count as Less.
    return (ratio < screenAspect) == (condition == MoreLessEqual::Less);
}

void DimensionChangeBehaviour::Describe(Fields& fields) {
    fields.Optional("executeOnActivated", executeOnActivated);
    fields.Required("properties", properties);
}

void DimensionChangeBehaviour::OnActivated() {
    ListenWhileActive(DimensionsChangeListener::OnDimensionsChanged(), [this] { ExecuteAction(); });
    if (executeOnActivated) ExecuteAction();
}

void DimensionChangeBehaviour::ExecuteAction() {
    for (const AspectRatioProperties& entry : properties) {
        if (!entry.AppliesTo(Screen::Aspect())) continue;
        Perform(entry.actionToPerform, entry.target ? *entry.target : Owner());
    }
}

}  // namespace game::inline ui
