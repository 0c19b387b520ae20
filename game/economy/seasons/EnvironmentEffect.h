#pragma once

#include <functional>

#include "engine/content/Fields.h"
#include "game/Game.h"

namespace game::inline economy {

BOOST_DEFINE_ENUM_CLASS(EnvironmentEffectType, Default, ChristmasSunset)

/// Base of a seasonal change of the room's light.
class EnvironmentEffect : public Component {
public:
    using ShowCallback = std::function<void(EnvironmentEffectType, float fraction)>;

    void Describe(Fields& fields) override;

    virtual void InitEffect(ShowCallback onShow, std::function<void()> onHide);
    virtual void ShowEffect();
    virtual void HideEffect();
    virtual void InvokeUpdateEnvironment(float fraction);

    EnvironmentEffectType EffectType() const { return effectType; }
    /// How far it is shown, from 0 to 1.
    float Fraction() const { return effectFraction; }
    /// The tint of the room's objects when it is fully shown.
    Color ObjectColor() const { return objectColor; }

private:
    EnvironmentEffectType effectType = EnvironmentEffectType::Default;
    Color objectColor{1, 1, 1, 1};
    float effectFraction = 0;
    ShowCallback onShowEffect;
    std::function<void()> onHideEffect;
};

}  // namespace game::inline economy
