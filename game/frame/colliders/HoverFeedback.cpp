/*
 * Turns a dragged object or a resting finger into a scale multiplier. Each tick settles whether a
 * pending finger is a tap, then whether the place is hovered, then moves a springy swell towards
 * that state and adds the squash. The plain kind writes the result to its `ScaleByZ`; the multiple
 * kind reports it, and the shared scaler picks the largest among the hovered places.
 */
#include "game/frame/colliders/HoverFeedback.h"

#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/input/Pointers.h"
#include "engine/physics/Physics2D.h"
#include "game/frame/audio/SoundController.h"
#include "game/frame/rooms/BaseRoomController.h"

namespace game::inline frame {

namespace {

constexpr Vec2 DROP_BOX(0.5f);
constexpr float SWELL_TIME = 0.25f;
constexpr float SMOOTH_TIME = 0.02f;
constexpr float SHARED_STRENGTH = 0.1f;
/// A finger held this long without leaving the drag distance is a press, not the start of a scroll.
constexpr float PRESS_TIME = 0.05f;
/// The squash, in swells: it dips to 12% smaller at once, springs past its size and settles within a third of a second.
constexpr float SQUASH_DEPTH = 1.2f;
// Half a period in, at 0.11 s, the squash has swung to about +0.45 swells, or 4.5% larger at a
// strength of 0.1.
constexpr float SQUASH_PERIOD = 0.22f;
constexpr float SQUASH_DAMPING = 9;
// By now the wave has decayed to under 0.02 swells, so cutting it off does not show.
constexpr float SQUASH_TIME = 0.4f;
constexpr std::array SHARED_TAP_SOUND{"audio/toys#toyTap1", "audio/toys#toyTap2", "audio/toys#toyTap3"};

}  // namespace

void HoverFeedback::Describe(Fields& fields) {
    fields.Optional("scaleByZ", scaleByZ);
    fields.Optional("scaleStrength", scaleStrength);
    fields.Optional("hoverTarget", hoverTarget);
    fields.Optional("tapSound", tapSound);
}

void HoverFeedback::OnCreated() {
    if (scaleByZ) startZScale = scaleByZ->scaleMultiplier;
}

void HoverFeedback::Tick() {
    WatchTap();
    if (hoverTouch && hoverTouch->HasEnded()) hoverTouch = nullptr;
    // A drag decides the hover even while a finger holds this object. `Welcomes` comes before
    // `IsUnder`, so the physics query is made only for a suitable object.
    if (const Object* dragged = BaseRoomController::GetDraggingObject()) {
        hovering = canHover && Welcomes(*dragged) && IsUnder(*dragged);
    } else if (!hoverTouch) {
        hovering = false;
    }
    Animate();
}

void HoverFeedback::HoverWhileTouched(SharedTouch touch) {
    // The same finger may be handed in again and again; only its first call starts a tap, which is
    // why a resting finger is answered once.
    if (!touch || touch == hoverTouch) return;
    pendingFrom = touch->touch.position;
    pendingTouch = touch;
    hoverTouch = std::move(touch);
    hovering = true;
}

void HoverFeedback::WatchTap() {
    // -1 stands for no squash; any value from 0 up is the time since it began.
    if (squashTime >= 0 && (squashTime += Time::Delta()) >= SQUASH_TIME) squashTime = -1;
    if (!pendingTouch) return;
    // Distance is tested first, so a finger that has moved too far gets no answer even if it lifts
    // in the same tick. One that lifts early without moving far counts as a tap.
    if (glm::distance(pendingTouch->touch.position, pendingFrom) > Pointers::DragThreshold()) {
        pendingTouch = nullptr;
    } else if (pendingTouch->HasEnded() || Time::Now() - pendingTouch->startTime >= PRESS_TIME) {
        AnswerTap();
    }
}

void HoverFeedback::AnswerTap() {
    pendingTouch = nullptr;
    squashTime = 0;
    // Loaded at the first tap and kept in the list, so later taps find it filled.
    if (tapSound.empty()) {
        for (const char* path : SHARED_TAP_SOUND) tapSound.push_back(Asset<AudioClip>::Load(path));
    }
    SoundController::PlaySound(tapSound, true, Owner().Position().x);
}

float HoverFeedback::Squash() const {
    if (squashTime < 0) return 0;
    const float wave = std::cos(2 * std::numbers::pi_v<float> * squashTime / SQUASH_PERIOD);
    return -SQUASH_DEPTH * wave * std::exp(-SQUASH_DAMPING * squashTime);
}

void HoverFeedback::UpdateScale(float swell) {
    if (scaleByZ) scaleByZ->scaleMultiplier = Multiplier(swell);
}

bool HoverFeedback::Welcomes(const Object& dragged) const {
    if (hoverTarget == HoverFeedbackTarget::Both) return true;
    return dragged.HasTag(hoverTarget == HoverFeedbackTarget::Fairy ? "Fairy" : "Unicorn");
}

bool HoverFeedback::IsUnder(const Object& dragged) const {
    std::array<Collider2D*, 5> buffer{};
    return std::ranges::any_of(Physics2D::OverlapBox(dragged.Position(), DROP_BOX, buffer),
                               [this](const Collider2D* collider) { return &collider->Owner() == &Owner(); });
}

void HoverFeedback::Animate() {
    animationTime = MoveTowards(animationTime, hovering ? 1 : 0, Time::Delta() / SWELL_TIME);
    const auto spring = [](float t) { return BaseRoomController::EvaluateByCurve(AnimationCurves::Spring, t); };
    // The way back plays the spring mirrored. Turning round midway makes the target jump from
    // spring(t) to 1 - spring(1 - t), which the damping below smooths over.
    const float target = hovering ? spring(animationTime) : 1 - spring(1 - animationTime);
    smoothScale = SmoothDamp(smoothScale, target, scaleVelocity, SMOOTH_TIME);
    UpdateScale(smoothScale + Squash());
}

void MultipleHoverFeedback::OnStarted() {
    // `scaleByZ` is filled in by the shared scaler's `OnCreated`, so the starting scale is read at
    // start instead of at creation.
    HoverFeedback::OnCreated();
}

void MultipleHoverFeedback::UpdateScale(float swell) {
    // Raises the event only when the value changes. The stored value begins at -1, so the first
    // ordinary multiplier counts as a change.
    if (std::exchange(scaleMultiplier, Multiplier(swell)) != Multiplier(swell)) OnUpdatedScale.Raise(*this);
}

void ScaleByZWithMultipleHoverFeedbacks::Describe(Fields& fields) {
    ScaleByZ::Describe(fields);
    fields.Required("hoverFeedbacks", hoverFeedbacks);
}

void ScaleByZWithMultipleHoverFeedbacks::OnCreated() {
    ScaleByZ::OnCreated();
    for (const auto& feedback : hoverFeedbacks) {
        feedback->scaleByZ = this;
        feedback->scaleStrength = SHARED_STRENGTH;
    }
}

void ScaleByZWithMultipleHoverFeedbacks::OnActivated() {
    for (const auto& feedback : hoverFeedbacks) {
        ListenWhileActive(feedback->OnUpdatedScale, [this](const MultipleHoverFeedback& reporter) {
            // Starts from the reporter, so that the object can shrink again once nothing is
            // hovered. If the reporter sinks to 1.02 while another hovered place stands at 1.1,
            // the result is 1.1.
            scaleMultiplier = reporter.ScaleMultiplier();
            for (const auto& other : hoverFeedbacks) {
                if (other->hovering) scaleMultiplier = std::max(scaleMultiplier, other->ScaleMultiplier());
            }
        });
    }
}

}  // namespace game::inline frame
