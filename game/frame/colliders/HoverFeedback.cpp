#include "game/frame/colliders/HoverFeedback.h"

#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "game/frame/rooms/BaseRoomController.h"

namespace game::inline frame {

namespace {

constexpr Vec2 DROP_BOX(0.5f);
constexpr float SWELL_TIME = 0.25f;
constexpr float SMOOTH_TIME = 0.02f;
constexpr float SHARED_STRENGTH = 0.1f;

}  // namespace

void HoverFeedback::Describe(Fields& fields) {
    fields.Optional("scaleByZ", scaleByZ);
    fields.Optional("scaleStrength", scaleStrength);
    fields.Optional("hoverTarget", hoverTarget);
}

void HoverFeedback::OnCreated() {
    if (scaleByZ) startZScale = scaleByZ->scaleMultiplier;
}

void HoverFeedback::Tick() {
    if (hoverTouch && hoverTouch->HasEnded()) hoverTouch = nullptr;
    if (const Object* dragged = BaseRoomController::GetDraggingObject()) {
        hovering = canHover && Welcomes(*dragged) && IsUnder(*dragged);
    } else if (!hoverTouch) {
        hovering = false;
    }
    Animate();
}

void HoverFeedback::HoverWhileTouched(SharedTouch touch) {
    hoverTouch = std::move(touch);
    hovering = true;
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
    const float target = hovering ? spring(animationTime) : 1 - spring(1 - animationTime);
    smoothScale = SmoothDamp(smoothScale, target, scaleVelocity, SMOOTH_TIME);
    UpdateScale(smoothScale);
}

void MultipleHoverFeedback::OnStarted() {
    HoverFeedback::OnCreated();
}

void MultipleHoverFeedback::UpdateScale(float swell) {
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
            scaleMultiplier = reporter.ScaleMultiplier();
            for (const auto& other : hoverFeedbacks) {
                if (other->hovering) scaleMultiplier = std::max(scaleMultiplier, other->ScaleMultiplier());
            }
        });
    }
}

}  // namespace game::inline frame
