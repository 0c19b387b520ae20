/*
 * Each late tick first counts down `delay`, then steps the owner towards the target, until
 * `completed` stops it. `Init` clears that flag but also disables the component, so a caller must
 * enable it afterwards for anything to move.
 */
#include "game/ui/motion/GoToTarget.h"

#include "engine/core/Time.h"

namespace game::inline ui {

void GoToTarget::Describe(Fields& fields) {
    fields.Optional("goToType", goToType);
    fields.Optional("target", target);
    fields.Optional("smoothTime", smoothTime);
    fields.Optional("distanceThreshold", distanceThreshold);
    fields.Optional("snapToPosOnComplete", snapToPosOnComplete);
    fields.Optional("action", action);
    fields.Method("Clear", [this] { Clear(); });
    fields.Method("Enable", [this] { SetEnabled(true); });
    fields.Method("Disable", [this] { SetEnabled(false); });
    fields.Method("DestroyGO", [this] { Owner().Destroy(); });
}

void GoToTarget::LateTick() {
    if (!target || completed) return;
    if (delay > 0) {
        // The frame that uses up the delay still returns, so movement starts on the next one.
        delay -= Time::Delta();
        return;
    }

    const Vec3 from = Owner().Position(), goal = target->Position();
    const Vec3 next =
        goToType == GoToType::LERP ? Lerp(from, goal, smoothTime) : SmoothDamp(from, goal, velocity, smoothTime);
    // Both sides are squared, which saves a root: the default 0.01 means arriving within 0.1
    // units.
    completed = glm::dot(goal - next, goal - next) < distanceThreshold;
    Owner().SetPosition(completed && snapToPosOnComplete ? goal : next);
    // Comes last, so an action that calls `Init` for another trip keeps its cleared `completed`.
    if (completed) action.Invoke();
}

void GoToTarget::Init(Object* newTarget, float newDelay) {
    target = newTarget;
    delay = newDelay;
    completed = false;
    SetEnabled(false);
}

}  // namespace game::inline ui
