#pragma once

#include <functional>
#include <vector>

#include "engine/content/Template.h"
#include "engine/input/PointerEvent.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/ui/graphics/UIImage.h"
#include "engine/ui/graphics/UILabel.h"
#include "game/frame/audio/SoundController.h"

namespace game::inline economy {

/// The snow globe of the HUD. It shows how full it is; once full it shakes and pulses for a tap, at which it flies to
/// the middle of the screen and bursts. Its `SnowGlobeEffect` keeps the time.
class SnowGlobe final : public Component, public IPointerClickHandler {
public:
    void Describe(Fields& fields) override;
    void OnActivated() override;
    void OnDestroyed() override;
    void OnPointerClick(const PointerEvent& event) override;

    /// Leaves it empty and unseen.
    void InitGlobe();
    void Appear(std::function<void()> onShown);
    void SetTimer(float secondsLeft);
    void TryUpdateGlobeVisuals(float fraction);
    /// Advances the glow's breathing by this many radians.
    void UpdateGlow(float step);
    void SetAsReadyToExplode();

    bool IsReadyToExplode() const { return isReadyToExplode; }
    bool IsSequenceActive() const { return isExplosionSequenceActive; }

    Event<> OnGlobeExploded;
    /// For a tap while it is not full.
    Event<> OnSnowGlobeClick;

private:
    void Reset();
    void SetGlow(float strength) { glow->color.a = fullGlow * Clamp01(strength); }
    void StopMoving();
    Task CallForATap();
    Task Shake();
    Task Pulse();
    void Notify(const Asset<AudioClip>& clip, float pitch);
    Task Burst();

    /// The lowest first.
    std::vector<Handle<UIImage>> snowLayers;
    Handle<UIImage> glow;
    Handle<UILabel> timerText;
    Handle<ParticleSystem> snowParticles, trailParticles;
    Template explosionFxPrefab;
    Asset<AudioClip> shakeSfx, pulsateSfx, clickSfx, moveSfx, explodeSfx;

    Vec2 initAnchoredPos{0};
    float fullGlow = 1;
    float glowPhase = 0;
    int shownLayers = 0;
    int notifySoundsCounter = 0;
    bool isReadyToExplode = false;
    bool isExplosionSequenceActive = false;
};

}  // namespace game::inline economy
