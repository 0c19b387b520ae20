#pragma once

#include "engine/content/Template.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/economy/seasons/Decorations.h"
#include "game/economy/seasons/EnvironmentEffect.h"

namespace game::inline economy {

class SnowGlobe;

/// The snowy evening of the Christmas theme, and the globe that brings it on. The globe fills, is tapped and bursts; it
/// snows for two minutes; the globe comes back empty. Both spans go on while the app is closed.
///
/// It works every lantern, tree, spotlight and effect sprite below its object.
class SnowGlobeEffect final : public EnvironmentEffect {
public:
    /// In seconds. The very first globe is full at once.
    static constexpr float SECOND_FILL_TIME = 180;
    static constexpr float FILL_TIME = 420;
    static constexpr float SNOW_TIME = 120;
    static constexpr int TIMER_SKIP_PRICE = 10;

    void Describe(Fields& fields) override;
    void Tick() override;
    void OnDestroyed() override;

    void InitEffect(ShowCallback onShow, std::function<void()> onHide) override;
    void ShowEffect() override;
    void HideEffect() override;
    void InvokeUpdateEnvironment(float fraction) override;

private:
    enum class Stage { Waiting, Filling, Snowing };

    void ShowGlobe();
    void ShowFill();
    void FinishFilling();
    void OfferSkip();
    void BeginSnow();
    /// Shows the evening as it is after `seconds` of snow.
    void ResumeSnow(float seconds);

    void StartSnowfall(bool longFalling);
    void StopSnowfall();
    void LightUp(float delay);
    void LightsOut();
    Tween FadeTo(float fraction, float time);

    template <class T>
    std::vector<T*> All() const {
        return Owner().GetComponentsInChildren<T>(Search::All);
    }

    std::vector<BackgroundColor> bgColors;
    Handle<ParticleSystem> snowParticles;
    Vec3 particlePosOnCamera{0};
    /// Fills the air until the snowfall has.
    Handle<Object> extraExplosionParticles;
    Template snowGlobePrefab;

    Handle<SnowGlobe> snowGlobe;
    Stage stage = Stage::Waiting;
    float fillTime = 0, fillTimer = 0, snowTimer = 0;
    Tween showing, hiding;
};

}  // namespace game::inline economy
