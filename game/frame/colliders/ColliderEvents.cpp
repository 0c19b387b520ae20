/*
 * Gates the events of the two families: each has its own state and filters, and a callback runs
 * only if the state is Enabled and the other object passes.
 */
#include "game/frame/colliders/ColliderEvents.h"

namespace game::inline frame {

void ColliderRelay::ClearEvents() {
    for (Family* family : {&collisions, &triggers}) {
        for (Event<>& event : family->events) event.Clear();
    }
}

void ColliderRelay::PauseEvents() {
    PauseCollisionEvents();
    PauseTriggerEvents();
}

void ColliderRelay::UnpauseEvents() {
    ResumeCollisionEvents();
    ResumeTriggerEvents();
}

void ColliderRelay::DisableUnless(bool hasCollider) {
    if (hasCollider) return;
    Log::Warning("Missing collider... ColliderEvents is disabled.");
    collisions.state = triggers.state = ColliderEventState::Disabled;
}

// Disabled is final: neither pausing nor resuming leaves it, so an object without a collider stays
// silent.
void ColliderRelay::Family::SetPaused(bool paused) {
    if (state != ColliderEventState::Disabled)
        state = paused ? ColliderEventState::Paused : ColliderEventState::Enabled;
}

// What happens while paused is dropped, not kept for later. One matching filter is enough.
void ColliderRelay::Family::Raise(size_t event, const Component& other) const {
    const bool wanted = filters.empty() || std::ranges::any_of(filters, [&](auto passes) { return passes(other); });
    if (state == ColliderEventState::Enabled && wanted) events.at(event).Raise();
}

}  // namespace game::inline frame
