#pragma once

#include <optional>

#include "game/economy/seasons/EnvironmentEffect.h"
#include "game/frame/Singleton.h"

namespace game::inline economy {

/// Knows the seasonal light of a room, and tells whatever is tinted by it. Without a controller the light is white.
class EnvironmentEffectController final : public PrivateSingleton<EnvironmentEffectController> {
public:
    struct Light {
        EnvironmentEffectType effect = EnvironmentEffectType::Default;
        float fraction = 0;
    };

    static bool IsPresent() { return Instance() != nullptr; }
    /// For the room to call as it starts: makes the present theme's effect, if it has one.
    static void Init();
    /// For the room to call as it is left.
    static void UnloadAssets();
    static Event<EnvironmentEffectType, float>& OnUpdateEnvironment();
    /// The light that an object should take when it starts; nothing without a controller.
    static std::optional<Light> TryUpdateVisuals();
    static Color GetItemColor(EnvironmentEffectType effect, float fraction);

    void Describe(Fields& fields) override;
    void Validate() override;

    /// Makes this the effect behind `ChristmasSunset`, and follows it.
    void SetSnowGlobeEffect(EnvironmentEffect& effect);

    EnvironmentEffectType CurrentEffectType() const;
    void SetEnvironment(EnvironmentEffectType effect, float fraction);
    void ResetEnvironment();

private:
    /// A template that is loaded only at Christmas.
    std::string pathToSnowGlobeEffect;

    Handle<EnvironmentEffect> currentEffect;
    Handle<EnvironmentEffect> snowGlobeEffect;
};

}  // namespace game::inline economy
