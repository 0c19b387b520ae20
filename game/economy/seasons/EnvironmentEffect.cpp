/*
 * Stores how far a seasonal effect is shown and reports each change through the callbacks from
 * InitEffect. The fraction is set before a callback runs, so the callback can already read it from
 * the effect.
 */
#include "game/economy/seasons/EnvironmentEffect.h"

namespace game::inline economy {

void EnvironmentEffect::Describe(Fields& fields) {
    fields.Required("effectType", effectType);
    fields.Required("objectColor", objectColor);
}

void EnvironmentEffect::InitEffect(ShowCallback onShow, std::function<void()> onHide) {
    onShowEffect = std::move(onShow);
    onHideEffect = std::move(onHide);
}

void EnvironmentEffect::ShowEffect() {
    // The qualified name bypasses virtual dispatch: an override of InvokeUpdateEnvironment is not
    // run from here.
    EnvironmentEffect::InvokeUpdateEnvironment(1);
}

void EnvironmentEffect::HideEffect() {
    effectFraction = 0;
    if (onHideEffect) onHideEffect();
}

void EnvironmentEffect::InvokeUpdateEnvironment(float fraction) {
    effectFraction = fraction;
    if (onShowEffect) onShowEffect(effectType, fraction);
}

}  // namespace game::inline economy
