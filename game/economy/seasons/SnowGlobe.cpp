/*
 * Animates the snow globe from filling to bursting. After InitGlobe and Appear, its owner feeds it
 * the time, the fill and the glow, then calls SetAsReadyToExplode, which starts an endless call
 * for a tap. A click swaps that task for Burst, which empties the globe and raises
 * OnGlobeExploded. Two flags record the stage independently of the tasks, so that OnActivated can
 * start the right one again.
 */
#include "game/economy/seasons/SnowGlobe.h"

#include "engine/core/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/progress/PlayerDataManager.h"
#include "game/frame/rooms/BackstageRoomController.h"
#include "game/frame/rooms/BackstageTutorial.h"
#include "game/frame/utils/MathHelper.h"
#include "game/ui/analytics/AnalyticsTracker.h"
#include "game/ui/layout/UIAspectListener.h"
#include "game/ui/timers/Timer.h"

namespace game::inline economy {
namespace {

constexpr float GLOBE_APPEAR_DELAY = 0.75f;
constexpr float GLOBE_APPEAR_TIME = 0.4f;
constexpr float LAYER_FADE_TIME = 0.5f;

constexpr int SWINGS = 3;
constexpr float ROTATION_AMOUNT = 12;
constexpr float SHAKE_TIME = 0.3f;
constexpr int PULSES = 4;
/// After so many rounds of shaking it goes on in silence.
constexpr int AUDIBLE_ROUNDS = 2;

constexpr float MOVE_TO_CENTER_TIME = 0.75f;
constexpr float DIP = -300;
constexpr float BURST_SCALE = 2.5f;

/// The first burst is followed by a quick fill, and all others by a slow one.
void CountBurst() {
    // The old first flag must be copied before it is cleared. The first burst turns first and
    // second from true and any value into false and true; the next one makes both false.
    PlayerDataManager::SetSnowGlobeSecondTime(PlayerDataManager::SnowGlobeFirstTime());
    PlayerDataManager::SetSnowGlobeFirstTime(false);
}

}  // namespace

void SnowGlobe::Describe(Fields& fields) {
    fields.Required("snowLayers", snowLayers);
    fields.Required("glow", glow);
    fields.Required("timerText", timerText);
    fields.Required("snowParticles", snowParticles);
    fields.Required("trailParticles", trailParticles);
    fields.Required("explosionFxPrefab", explosionFxPrefab);
    fields.Required("shakeSfx", shakeSfx);
    fields.Required("pulsateSfx", pulsateSfx);
    fields.Required("clickSfx", clickSfx);
    fields.Required("moveSfx", moveSfx);
    fields.Required("explodeSfx", explodeSfx);
}

void SnowGlobe::OnActivated() {
    // Hiding the HUD stops its tasks.
    if (isReadyToExplode) Start(CallForATap());
    // The burst plays again from its beginning, starting at the place where the globe was left.
    if (isExplosionSequenceActive) Start(Burst());
}

void SnowGlobe::OnDestroyed() {
    // InitGlobe moved the trail's holder out of the globe, so it does not go with the globe and is
    // destroyed here.
    if (trailParticles) trailParticles->Owner().Parent()->Destroy();
}

void SnowGlobe::InitGlobe() {
    // Both values must be read before Reset, which darkens the glow and moves the globe to the
    // stored position.
    initAnchoredPos = RectOf(*this).AnchoredPosition();
    fullGlow = glow->color.a;
    // The trail lies behind the globe, and does not grow with it.
    Object& trailHolder = *trailParticles->Owner().Parent();
    trailHolder.SetParent(Owner().Parent());
    trailHolder.SetSiblingIndex(0);
    Reset();
    // What shrinks on a narrow screen to leave the globe its place does so now.
    UIAspectListener::OnNeighboursChanged().Raise();
}

void SnowGlobe::Reset() {
    // Has to come before the scale is set to 0, because StopMoving sets it to 1.
    StopMoving();
    // Starting again from zero lets the next filling begin at the lowest layer and makes the next
    // call for a tap audible.
    notifySoundsCounter = shownLayers = 0;
    timerText->SetText("");
    SetGlow(glowPhase = 0);
    Owner().SetLocalScale(0);
    RectOf(*this).SetAnchoredPosition(initAnchoredPos);
    // Where the screen has changed shape since, its place for the new shape.
    if (UIAspectListener* const layout = Owner().GetComponent<UIAspectListener>()) layout->Apply();
    for (UIImage* const layer : snowLayers) layer->Owner().SetActive(false);
}

void SnowGlobe::StopMoving() {
    Tween::CancelAll(Owner());
    Tween::CancelAll(glow->Owner());
    // Cancelling leaves the globe as the tween last had it, so rotation and scale are put right by
    // hand.
    Owner().SetLocalAngles(Vec3(0));
    Owner().SetLocalScale(1);
}

void SnowGlobe::Appear(std::function<void()> onShown) {
    // Holds a handle and not a bare pointer, since the tutorial may end after the globe has gone.
    const auto grow = [self = Handle<SnowGlobe>(this), onShown](float delay) {
        if (!self) return;
        self->snowParticles->Play();
        Tween::Scale(self->Owner(), 1, GLOBE_APPEAR_TIME).Ease(Ease::OutBack).Delay(delay).OnComplete(onShown);
    };
    auto* const tutorial = Object::FindComponent<BackstageTutorial>();
    // On a first visit the globe waits for the tutorial to end and then grows at once, without the
    // usual delay.
    if (tutorial && BackstageRoomController::IsFirstTimeVisit())
        return tutorial->AddTutorialEndCallback([grow] { grow(0); });
    grow(GLOBE_APPEAR_DELAY);
}

void SnowGlobe::SetTimer(float secondsLeft) {
    timerText->SetText(Timer::FormatTime(static_cast<int>(secondsLeft)));
}

void SnowGlobe::TryUpdateGlobeVisuals(float fraction) {
    // With 4 layers, a fraction of 0.6 gives 2.4, so layers 0 and 1 are shown. The clamp keeps the
    // index in range. Layers are only ever added: a smaller fraction hides none, and just Reset
    // takes them away.
    for (const int level = RoundToInt(snowLayers.size() * Clamp01(fraction)); shownLayers < level; ++shownLayers) {
        UIImage& layer = *snowLayers[shownLayers];
        layer.Owner().SetActive(true);
        layer.color.a = 0;
        Tween::Alpha(layer, 1, LAYER_FADE_TIME);
    }
}

void SnowGlobe::UpdateGlow(float step) {
    // SetGlow clamps the negative half of the sine to 0, so the glow rests dark between two
    // breaths.
    SetGlow(std::sin(glowPhase += step));
}

void SnowGlobe::SetAsReadyToExplode() {
    timerText->SetText("");
    isReadyToExplode = true;
    snowParticles->Stop();
    AnalyticsTracker::TrackSnowGlobeFilled();
    // While the globe is inactive only the flag is set, and OnActivated starts the task later.
    if (Owner().IsActive()) Start(CallForATap());
}

Task SnowGlobe::CallForATap() {
    StopMoving();
    while (true) {
        // Counted before the round, so rounds 1 and 2 pass the test in Notify and round 3 is the
        // first silent one.
        ++notifySoundsCounter;
        co_await Shake();
        co_await Seconds(0.5f);
        co_await Pulse();
        co_await Seconds(0.5f);
    }
}

Task SnowGlobe::Shake() {
    // The glow fades out alongside the first swing, for Pulse to bring it back. Three swings of
    // 1.2 seconds and the return of 0.2 make 3.8 seconds.
    Tween::Alpha(*glow, 0, SHAKE_TIME);
    for (int swing = 0; swing < SWINGS; ++swing) {
        Notify(shakeSfx, SoundController::RANDOM_PITCH);
        co_await Tween::RotateZ(Owner(), -ROTATION_AMOUNT, SHAKE_TIME).Ease(Ease::InOutSine);
        co_await Seconds(SHAKE_TIME);
        co_await Tween::RotateZ(Owner(), ROTATION_AMOUNT, SHAKE_TIME).Ease(Ease::InOutSine);
        co_await Seconds(SHAKE_TIME);
    }
    co_await Tween::RotateZ(Owner(), 0, 0.2f);
}

Task SnowGlobe::Pulse() {
    for (int pulse = 0; pulse < PULSES; ++pulse) {
        Notify(pulsateSfx, 1);
        co_await Tween::Progress(Owner(), 0.25f, [this](float swell) {
            Owner().SetLocalScale(Lerp(1.f, 1.1f, swell));
            SetGlow(swell);
        }).PingPong(1);
    }
}

void SnowGlobe::Notify(const Asset<AudioClip>& clip, float pitch) {
    if (notifySoundsCounter <= AUDIBLE_ROUNDS) SoundController::PlaySound(clip, false, 0, 1, pitch);
}

void SnowGlobe::OnPointerClick(const PointerEvent&) {
    // The exchange lets one click alone start the burst. Clicks during the burst are raised as
    // ordinary ones, and IsSequenceActive tells them apart.
    if (!std::exchange(isReadyToExplode, false)) return OnSnowGlobeClick.Raise();
    AnalyticsTracker::TrackSnowGlobeUsed();
    CountBurst();
    isExplosionSequenceActive = true;
    // Ends the call for a tap, which would otherwise go on turning and scaling the globe. It must
    // precede the start of Burst, or it would stop that too.
    StopAllTasks();
    SoundController::PlaySound(clickSfx);
    Start(Burst());
}

Task SnowGlobe::Burst() {
    StopMoving();
    Object& trailHolder = *trailParticles->Owner().Parent();
    // The holder is a sibling of the globe and does not move with it, so it is placed here and
    // again at each step of the flight.
    trailHolder.SetPosition(Owner().Position());
    trailParticles->Play();
    SoundController::PlaySound(moveSfx);
    // Half the flight's time each way, so the globe is upright again as it arrives.
    Tween::RotateZ(Owner(), 9, MOVE_TO_CENTER_TIME / 2).Ease(Ease::OutQuad).PingPong(1);

    const Vec3 start = Owner().LocalPosition();
    const Vec3 centre(RectOf(*this).ParentRect().Center(), start.z);
    co_await Tween::Progress(Owner(), MOVE_TO_CENTER_TIME, [this, &trailHolder, start, centre](float progress) {
        Owner().SetLocalPosition(MathHelper::Parabola(start, centre, DIP, progress));
        Owner().SetLocalScale(Lerp(1.f, BURST_SCALE, progress));
        trailHolder.SetPosition(Owner().Position());
        SetGlow(progress);
    }).Ease(Ease::InQuad);

    trailParticles->Stop();
    // Shrinks a little from 2.5 and then springs back past it, as a last gasp before the
    // explosion.
    co_await Tween::Scale(Owner(), 2.2f, 0.3f);
    SoundController::PlaySound(explodeSfx);
    co_await Tween::Scale(Owner(), BURST_SCALE, 0.15f).Ease(Ease::OutBack);

    // The explosion takes the globe's position, so it must be made before Reset moves the globe
    // home.
    Instantiate(explosionFxPrefab, Owner().Position(), Owner().Parent());
    Reset();
    isExplosionSequenceActive = false;
    // Raised last, so that listeners find the globe already empty and no sequence active.
    OnGlobeExploded.Raise();
}

}  // namespace game::inline economy
