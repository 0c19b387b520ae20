#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"

namespace engine::inline core {

/// Owns every object and takes its components through their life. This is the engine's own machinery; games use
/// `Object` and `Component`.
class SceneGraph {
public:
    static SceneGraph& Get();

    std::vector<Object*>& Roots() { return roots; }
    Object& Adopt(std::unique_ptr<Object> object);

    /// Switches on several objects as one, so that all their components are created before any is activated.
    void ActivateTogether(const std::vector<Object*>& tops);
    /// Brings these trees, or this component, in line with their switches.
    void Refresh(const std::vector<Object*>& tops);
    void Refresh(Component& component);
    void AnnounceNewParent(Object& object, Keep keep);

    void DestroyLater(Object& object, float delay);
    void DestroyLater(Component& component);
    void Destroy(const std::vector<Object*>& tops);
    void Destroy(Component& component);
    /// Destroys all that is not kept across scenes, including whatever is made meanwhile.
    void DestroyScene();
    void DestroyEverything();

    // The steps of a frame.
    void StartComponents();
    void PhysicsTick();
    void Tick();
    void LateTick();
    /// Carries out the destruction that is due and frees what has been destroyed.
    void Sweep();

    /// Visits the created components of every active object.
    void Broadcast(const std::function<void(Component&)>& notify);

private:
    using Components = std::vector<Handle<Component>>;

    struct Appointment {
        Handle<Object> object;
        double time;
    };

    static void UpdateActive(Object& object, std::vector<Object*>& changed);
    static void MarkDying(Object& object, std::vector<Object*>& dying);
    static Components ComponentsOf(const std::vector<Object*>& owners);
    static void Create(Component& component);
    static void SayFarewell(Component& component);
    static void Run(Components& ticking, void (Component::*tick)());
    void Bury(Component& component);
    void Bury(Object& object);
    void DestroyRoots(bool alsoPersistent);

    std::unordered_map<const Object*, std::unique_ptr<Object>> objects;
    std::vector<Object*> roots;

    Components starting;
    Components physicsTicking;
    Components ticking;
    Components lateTicking;

    std::vector<Appointment> doomedObjects;
    Components doomedComponents;
    std::vector<std::unique_ptr<Tracked>> graveyard;
};

}  // namespace engine::inline core
