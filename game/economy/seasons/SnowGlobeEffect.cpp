/*
 * Runs a globe that fills in real time, bursts into a timed snowfall and then comes back, with
 * `stage` deciding which timer Tick advances. InitEffect builds the globe and reads the saved
 * start times, then either resumes a snowfall still under way or shows the globe. A burst leads
 * through BeginSnow to ShowEffect, and the end of the snow leads through HideEffect back to
 * ShowGlobe. The saved times carry progress between visits, while the timers in memory count frame
 * time. The look of the evening is a fraction, from 0 for the plain room to 1 for full snow.
 */
#include "game/economy/seasons/SnowGlobeEffect.h"

#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/render/Camera.h"
#include "game/economy/seasons/SeasonalSprites.h"
#include "game/economy/seasons/SnowGlobe.h"
#include "game/economy/skip/TimerSkipPopups.h"
#include "game/frame/progress/PlayerDataManager.h"
#include "game/frame/rooms/BaseRoomController.h"
#include "game/frame/rooms/RoomUIManager.h"
#include "game/frame/scenery/MainRoomLights.h"
#include "game/ui/popups/PopupsManager.h"

namespace game::inline economy {
namespace {

constexpr float SHOW_TIME = 0.2f;
constexpr float HIDE_TIME = 0.5f;
constexpr float LIGHTS_SHOW_DELAY = 1;
constexpr float LIGHTS_SHOW_TIME = 0.2f;
constexpr float LIGHTS_HIDE_TIME = 0.1f;
constexpr float LANTERNS_SHOW_DELAY = 0.2f;
constexpr float LANTERNS_SHOW_TIME = 0.5f;
constexpr float GLOW_SPEED = 2;

// Negative when the moment lies ahead, as a saved globe start does during snowfall; both callers
// allow for that.
float SecondsSince(DateTime moment) {
    return static_cast<float>((WallClock::Now() - moment).TotalSeconds());
}

}  // namespace

void SnowGlobeEffect::Describe(Fields& fields) {
    EnvironmentEffect::Describe(fields);
    fields.Required("bgColors", bgColors);
    fields.Required("snowParticles", snowParticles);
    fields.Required("particlePosOnCamera", particlePosOnCamera);
    fields.Required("extraExplosionParticles", extraExplosionParticles);
    fields.Required("snowGlobePrefab", snowGlobePrefab);
}

// InitEffect hangs the globe below the room's buttons and the snow below the camera, so each has
// to be destroyed by hand.
void SnowGlobeEffect::OnDestroyed() {
    if (snowGlobe) snowGlobe->Owner().Destroy();
    if (snowParticles) snowParticles->Owner().Destroy();
}

void SnowGlobeEffect::InitEffect(ShowCallback onShow, std::function<void()> onHide) {
    EnvironmentEffect::InitEffect(std::move(onShow), std::move(onHide));
    if (const Handle<BackgroundLoader> backdrop = BaseRoomController::BgLoader()) {
        for (BackgroundColor& group : bgColors) group.Init(*backdrop);
    }
    for (EffectSprite* const sprite : All<EffectSprite>()) sprite->Enable(false);
    // The parent comes first, because the position is local to it; from then on the snow moves
    // with the camera.
    snowParticles->Owner().SetParent(&Camera::Main()->Owner());
    snowParticles->Owner().SetLocalPosition(particlePosOnCamera);

    snowGlobe = Instantiate<SnowGlobe>(snowGlobePrefab, &BaseRoomController::UiManager()->UiButtonsParent());
    snowGlobe->Owner().SetSiblingIndex(0);
    snowGlobe->InitGlobe();
    Listen(snowGlobe->OnGlobeExploded, [this] { BeginSnow(); });
    Listen(snowGlobe->OnSnowGlobeClick, [this] { OfferSkip(); });

    const std::optional<DateTime> snowStart = PlayerDataManager::TryGetSnowStartTime();
    // With no saved start the snow counts as over: SNOW_TIME fails the test below. A start 45 s
    // ago resumes with 75 s left, while one 200 s ago, or one in the future, leads to the globe.
    const float snowed = snowStart ? SecondsSince(*snowStart) : SNOW_TIME;
    if (snowed > 0 && snowed < SNOW_TIME) return ResumeSnow(snowed);
    ShowGlobe();
}

void SnowGlobeEffect::Tick() {
    if (stage == Stage::Filling) {
        fillTimer += Time::Delta();
        snowGlobe->UpdateGlow(GLOW_SPEED * Time::Delta());
        fillTimer < fillTime ? ShowFill() : FinishFilling();
    } else if (stage == Stage::Snowing) {
        snowTimer += Time::Delta();
        if (snowTimer >= SNOW_TIME) HideEffect();
    }
}

// Works out how far the fill has come. A 420 s fill begun 100 s ago resumes at 100, one begun 600
// s ago is held at 420, and a start still ahead gives 0.
void SnowGlobeEffect::ShowGlobe() {
    if (PlayerDataManager::SnowGlobeFirstTime()) {
        fillTime = fillTimer = 0;
    } else {
        fillTime = PlayerDataManager::SnowGlobeSecondTime() ? SECOND_FILL_TIME : FILL_TIME;
        const std::optional<DateTime> start = PlayerDataManager::TryGetSnowGlobeStartTime();
        if (!start) PlayerDataManager::SetSnowGlobeStartTime(WallClock::Now());
        fillTimer = start ? Clamp(SecondsSince(*start), 0, fillTime) : 0;
    }
    ShowFill();
    // Until the globe has appeared the stage is not Filling, so the timer stands still and
    // OfferSkip ignores taps. The handle covers an effect that is gone by then.
    snowGlobe->Appear([self = Handle<SnowGlobeEffect>(this)] {
        if (self) self->stage = Stage::Filling;
    });
}

void SnowGlobeEffect::ShowFill() {
    // Tested before the division, since the first globe has a fillTime of 0.
    if (fillTimer >= fillTime) return snowGlobe->TryUpdateGlobeVisuals(1);
    snowGlobe->TryUpdateGlobeVisuals(fillTimer / fillTime);
    snowGlobe->SetTimer(fillTime - fillTimer);
}

// Tick does nothing in Waiting, so this runs once for a fill, and the full globe stays until it
// bursts.
void SnowGlobeEffect::FinishFilling() {
    stage = Stage::Waiting;
    snowGlobe->TryUpdateGlobeVisuals(1);
    snowGlobe->SetAsReadyToExplode();
}

void SnowGlobeEffect::OfferSkip() {
    if (stage != Stage::Filling) return;
    auto* const popup = PopupsManager::TryShowPopup<PopupSnowGlobeTimerSkip>(Popups::AdToSkipSnowGlobe);
    if (!popup) return;
    SoundController::PlaySound(Sounds::ButtonClick);
    // The popup's answer may come late, so the length is copied and the effect is held by a handle
    // that is tested before use.
    const auto onResult = [self = Handle<SnowGlobeEffect>(this), length = fillTime](bool success) {
        if (!success) return;
        // Saved as a fill that has run its course, the skip lasts beyond this visit.
        PlayerDataManager::SetSnowGlobeStartTime(WallClock::Now().AddSeconds(-length));
        // The fill may have ended by itself while the popup was open; the stage test keeps it from
        // being finished twice.
        if (self && self->stage == Stage::Filling) self->FinishFilling();
        PopupsManager::CloseActivePopup();
    };
    popup->Initialize(fillTime, fillTimer, TIMER_SKIP_PRICE, onResult);
}

void SnowGlobeEffect::BeginSnow() {
    PlayerDataManager::SetSnowStartTime(WallClock::Now());
    // The next fill is dated from the end of the snow, so it goes on for a player who leaves. Back
    // 220 s after the burst, they find the globe 100 s into its fill.
    PlayerDataManager::SetSnowGlobeStartTime(WallClock::Now().AddSeconds(SNOW_TIME));
    ShowEffect();
    stage = Stage::Snowing;
    snowTimer = 0;
}

// Goes straight to the finished look, with neither the colour fade nor the wait before the room
// lights.
void SnowGlobeEffect::ResumeSnow(float seconds) {
    stage = Stage::Snowing;
    snowTimer = seconds;
    StartSnowfall(true);
    InvokeUpdateEnvironment(1);
    LightUp(0);
}

void SnowGlobeEffect::ShowEffect() {
    // A fade-out left running would pull the colours back to 0 and then switch the sprites off.
    hiding.Cancel();
    if (snowGlobe->IsSequenceActive() || showing.IsRunning()) return;
    StartSnowfall(false);
    // The lights wait for the fade, so the room lights start 0.2 + 1 = 1.2 s after the snow.
    showing = FadeTo(1, SHOW_TIME).OnComplete([this] { LightUp(LIGHTS_SHOW_DELAY); });
}

void SnowGlobeEffect::HideEffect() {
    if (hiding.IsRunning()) return;
    showing.Cancel();
    if (stage == Stage::Snowing) {
        stage = Stage::Waiting;
        // Both times are rewritten because the snow may be ended early: the fill now starts at
        // once, and the snow is dated a full SNOW_TIME back so that InitEffect won't resume it.
        // ShowGlobe reads the globe's start, so it has to come after.
        PlayerDataManager::SetSnowGlobeStartTime(WallClock::Now());
        PlayerDataManager::SetSnowStartTime(WallClock::Now().AddSeconds(-SNOW_TIME));
        ShowGlobe();
    }
    StopSnowfall();
    LightsOut();
    // The sprites stay enabled until they have faded out.
    hiding = FadeTo(0, HIDE_TIME).OnComplete([this] {
        for (EffectSprite* const sprite : All<EffectSprite>()) sprite->Enable(false);
        EnvironmentEffect::HideEffect();
    });
}

// Starts from the present fraction, so a fade that interrupts another causes no jump in colour.
Tween SnowGlobeEffect::FadeTo(float fraction, float time) {
    return Tween::Value(Owner(), Fraction(), fraction, time, [this](float value) { InvokeUpdateEnvironment(value); });
}

void SnowGlobeEffect::InvokeUpdateEnvironment(float fraction) {
    EnvironmentEffect::InvokeUpdateEnvironment(fraction);
    for (const BackgroundColor& group : bgColors) group.SetColor(fraction);
    for (EffectSprite* const sprite : All<EffectSprite>()) sprite->ColorLerp(fraction);
    for (Lantern* const lantern : All<Lantern>())
        lantern->lantern->color = Lerp(Color{1, 1, 1, 1}, ObjectColor(), fraction);
}

// `longFalling` means the snow has been coming down for a while: the systems start prewarmed and
// the extra burst that covers a fresh start is left off.
void SnowGlobeEffect::StartSnowfall(bool longFalling) {
    extraExplosionParticles->SetActive(!longFalling);
    for (ParticleSystem* const system : snowParticles->Owner().GetComponentsInChildren<ParticleSystem>())
        system->prewarm = longFalling;
    snowParticles->Play();
    for (EffectSprite* const sprite : All<EffectSprite>()) {
        sprite->Enable(true);
        // A sprite just enabled takes the current fraction at once instead of showing the colour
        // it was left with.
        sprite->ColorLerp(Fraction());
    }
}

void SnowGlobeEffect::StopSnowfall() {
    snowParticles->Stop();
    // What is still in the air melts within a second.
    for (ParticleSystem* const system : snowParticles->Owner().GetComponentsInChildren<ParticleSystem>()) {
        // The time left is scaled by the longest lifetime: with a maximum of 8 s, a flake with 6 s
        // to go gets 0.75 s.
        for (Particle& flake : system->Particles()) flake.remainingLifetime /= system->startLifetime.max;
    }
}

// The delay holds for the room lights and spotlights only; lanterns have their own, and trees
// start at once.
void SnowGlobeEffect::LightUp(float delay) {
    MainRoomLights::TurnOn(LIGHTS_SHOW_TIME, delay);
    for (RoomSpotlight* const spotlight : All<RoomSpotlight>()) spotlight->Show(LIGHTS_SHOW_TIME, delay);
    for (Lantern* const lantern : All<Lantern>()) lantern->ShowLight(LANTERNS_SHOW_TIME, LANTERNS_SHOW_DELAY);
    for (ChristmasTree* const tree : All<ChristmasTree>()) tree->TurnOn(LIGHTS_SHOW_TIME, 0);
}

void SnowGlobeEffect::LightsOut() {
    MainRoomLights::TurnOff(LIGHTS_HIDE_TIME);
    for (RoomSpotlight* const spotlight : All<RoomSpotlight>()) spotlight->Hide(LIGHTS_HIDE_TIME);
    for (Lantern* const lantern : All<Lantern>()) lantern->HideLight(LIGHTS_HIDE_TIME);
    for (ChristmasTree* const tree : All<ChristmasTree>()) tree->TurnOff(HIDE_TIME);
}

}  // namespace game::inline economy
