/*
 * Keeps track of the effect that lights the room and raises a global event at each change. At
 * Christmas, Init makes the effect from its template and SetSnowGlobeEffect hooks up its
 * callbacks, so its updates arrive in SetEnvironment and its hiding in ResetEnvironment. Whoever
 * starts between two events asks TryUpdateVisuals for the present light.
 */
#include "game/economy/seasons/EnvironmentEffectController.h"

#include "engine/content/Template.h"
#include "game/frame/MainConfig.h"

namespace game::inline economy {
namespace {

struct State {
    // Kept outside the controller, so that listeners can subscribe in a room that has none.
    Event<EnvironmentEffectType, float> onUpdateEnvironment;
};

}  // namespace

void EnvironmentEffectController::Describe(Fields& fields) {
    fields.Optional("pathToSnowGlobeEffect", pathToSnowGlobeEffect);
}

void EnvironmentEffectController::Validate() {
    // Tries the template in every season, though Init uses it only at Christmas.
    if (!pathToSnowGlobeEffect.empty()) Template::Load(pathToSnowGlobeEffect);
}

void EnvironmentEffectController::Init() {
    const Handle<EnvironmentEffectController> self = Instance();
    if (!self || !MainConfig::IsChristmas() || self->pathToSnowGlobeEffect.empty()) return;
    self->SetSnowGlobeEffect(
        Instantiate<EnvironmentEffect>(Template::Load(self->pathToSnowGlobeEffect), &self->Owner()));
}

void EnvironmentEffectController::UnloadAssets() {
    if (Instance() && Instance()->snowGlobeEffect) Instance()->snowGlobeEffect->Owner().Destroy();
}

Event<EnvironmentEffectType, float>& EnvironmentEffectController::OnUpdateEnvironment() {
    return Global<State>().onUpdateEnvironment;
}

std::optional<EnvironmentEffectController::Light> EnvironmentEffectController::TryUpdateVisuals() {
    if (!Instance()) return std::nullopt;
    const EnvironmentEffect* effect = Instance()->currentEffect;
    // With a controller but no current effect the answer is the default light at 0, which is not
    // the same as no answer.
    return effect ? Light{effect->EffectType(), effect->Fraction()} : Light{};
}

Color EnvironmentEffectController::GetItemColor(EnvironmentEffectType effect, float fraction) {
    constexpr Color DAYLIGHT{1, 1, 1, 1};
    if (effect != EnvironmentEffectType::ChristmasSunset || !Instance() || !Instance()->snowGlobeEffect)
        return DAYLIGHT;
    // An object red of 0.6 at a fraction of 0.5 gives 0.8. The clamp keeps the unclamped lerp
    // between white and the object colour.
    return LerpUnclamped(DAYLIGHT, Instance()->snowGlobeEffect->ObjectColor(), Clamp01(fraction));
}

void EnvironmentEffectController::SetSnowGlobeEffect(EnvironmentEffect& effect) {
    snowGlobeEffect = effect;
    // Both callbacks hold a plain pointer to this controller, so it must outlive the effect's use
    // of them.
    effect.InitEffect([this](EnvironmentEffectType type, float fraction) { SetEnvironment(type, fraction); },
                      [this] { ResetEnvironment(); });
}

EnvironmentEffectType EnvironmentEffectController::CurrentEffectType() const {
    return currentEffect ? currentEffect->EffectType() : EnvironmentEffectType::Default;
}

void EnvironmentEffectController::SetEnvironment(EnvironmentEffectType effect, float fraction) {
    // Hiding comes first because the effect's callback leads to ResetEnvironment, which clears
    // currentEffect. After the assignment it would wipe out the new effect.
    if (currentEffect && effect != CurrentEffectType()) currentEffect->HideEffect();
    currentEffect = effect == EnvironmentEffectType::ChristmasSunset ? snowGlobeEffect : nullptr;
    OnUpdateEnvironment().Raise(effect, fraction);
}

void EnvironmentEffectController::ResetEnvironment() {
    currentEffect = nullptr;
    OnUpdateEnvironment().Raise(EnvironmentEffectType::Default, 0);
}

}  // namespace game::inline economy
