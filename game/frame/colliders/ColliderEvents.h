/*
 * Carries physics callbacks to subscribers through one shared path. The two final classes, for 3D
 * and 2D physics, translate each engine callback into an event and hand it to `Relay`, which
 * passes it to the collision or the trigger family. The family checks its state and filters before
 * raising the event. Subscribers get no argument, so they learn that something happened but not
 * with what.
 */
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "game/Game.h"

namespace game::inline frame {

// The values of this enum and the next serve as indices into `Family::events`, so they must start
// at 0 and stay below its size of 3.
enum class CollisionEvent { CollisionEnter, CollisionExit };
enum class TriggerEvent { TriggerEnter, TriggerStay, TriggerExit };
enum class ColliderEventState { Enabled, Disabled, Paused };

/// Turns the contacts and overlaps of its object into events that can be paused and filtered.
class ColliderRelay : public Component {
public:
    /// With a component type, all events of that family are from then on raised only for objects that have one of the
    /// types named so far. Dropping the subscription unregisters the callback.
    template <class Filter = void>
    Subscription RegisterCollisionEvent(CollisionEvent event, std::function<void()> callback) {
        return collisions.Register<Filter>(static_cast<size_t>(event), std::move(callback));
    }

    // The filter belongs to the whole family, not to this callback: after one registration with a
    // type and one without, both callbacks hear only of objects that have the type.
    template <class Filter = void>
    Subscription RegisterTriggerEvent(TriggerEvent event, std::function<void()> callback) {
        return triggers.Register<Filter>(static_cast<size_t>(event), std::move(callback));
    }

    void ClearEvents();
    void PauseEvents();
    void UnpauseEvents();
    void PauseCollisionEvents() { collisions.SetPaused(true); }
    void ResumeCollisionEvents() { collisions.SetPaused(false); }
    void PauseTriggerEvents() { triggers.SetPaused(true); }
    void ResumeTriggerEvents() { triggers.SetPaused(false); }

protected:
    void Relay(CollisionEvent event, const Component& other) const {
        collisions.Raise(static_cast<size_t>(event), other);
    }
    void Relay(TriggerEvent event, const Component& other) const { triggers.Raise(static_cast<size_t>(event), other); }
    // Called from `OnCreated` with whether a collider of the matching physics kind sits on the
    // object; without one both families are switched off.
    void DisableUnless(bool hasCollider);

private:
    // One kind of event with its subscribers, filters and state. Collisions and triggers each have
    // their own, so pausing or filtering one leaves the other as it was.
    struct Family {
        template <class Filter>
        Subscription Register(size_t event, std::function<void()> callback) {
            // With the default `void` no filter is added; while the list is empty every object
            // passes.
            if constexpr (!std::is_void_v<Filter>) {
                filters.push_back([](const Component& other) { return other.GetComponent<Filter>() != nullptr; });
            }
            return events.at(event).Subscribe(std::move(callback));
        }

        void SetPaused(bool paused);
        void Raise(size_t event, const Component& other) const;

        ColliderEventState state = ColliderEventState::Enabled;
        std::array<Event<>, 3> events;
        // Plain function pointers suffice, as the lambdas capture nothing: the type looked for is
        // fixed by the template. `ClearEvents` leaves this list as it is.
        std::vector<bool (*)(const Component&)> filters;
    };

    Family collisions;
    Family triggers;
};

class ColliderEvents final : public ColliderRelay, public IContactListener, public IOverlapListener {
public:
    void OnCreated() override { DisableUnless(GetComponent<Collider>()); }
    void OnContactBegin(const Contact& contact) override { Relay(CollisionEvent::CollisionEnter, contact.other); }
    void OnContactEnd(const Contact& contact) override { Relay(CollisionEvent::CollisionExit, contact.other); }
    void OnOverlapBegin(Collider& other) override { Relay(TriggerEvent::TriggerEnter, other); }
    void OnOverlapStay(Collider& other) override { Relay(TriggerEvent::TriggerStay, other); }
    void OnOverlapEnd(Collider& other) override { Relay(TriggerEvent::TriggerExit, other); }
};

class ColliderEvents2D final : public ColliderRelay, public IContactListener2D, public IOverlapListener2D {
public:
    void OnCreated() override { DisableUnless(GetComponent<Collider2D>()); }
    void OnContactBegin2D(const Contact2D& contact) override { Relay(CollisionEvent::CollisionEnter, contact.other); }
    void OnContactEnd2D(const Contact2D& contact) override { Relay(CollisionEvent::CollisionExit, contact.other); }
    void OnOverlapBegin2D(Collider2D& other) override { Relay(TriggerEvent::TriggerEnter, other); }
    void OnOverlapStay2D(Collider2D& other) override { Relay(TriggerEvent::TriggerStay, other); }
    void OnOverlapEnd2D(Collider2D& other) override { Relay(TriggerEvent::TriggerExit, other); }
};

}  // namespace game::inline frame
