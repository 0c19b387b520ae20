#pragma once

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace engine::inline content {
class Fields;
}

namespace engine::inline core {

/// A piece of behaviour on an object. It must be default-constructible; its constructor cannot use `Owner()` yet.
/// A notification that throws is logged, and the frame goes on.
class Component : public Tracked {
public:
    /// Declares the fields that content may set and the methods that it may bind.
    virtual void Describe(Fields&) {}
    /// The content check calls this once all fields are read, without creating the component. Throw if they do not fit
    /// together, such as a clip that the rig lacks.
    virtual void Validate() {}
    /// Once content has filled in all that is made with it, even on an inactive object and in the content check. Only
    /// for working out state from the fields.
    virtual void OnLoaded() {}
    /// On a copy, in place of `OnLoaded`: takes over what the described fields do not carry.
    virtual void OnCloned(const Component& /*original*/) {}

    /// When the object is first active, even if this component is disabled. Of objects activated together, all
    /// components are created, in the order of the tree, before any is activated.
    virtual void OnCreated() {}
    /// Whenever it becomes enabled on an active object.
    virtual void OnActivated() {}
    /// Once, before its first tick.
    virtual void OnStarted() {}
    virtual void PhysicsTick() {}
    virtual void Tick() {}
    virtual void LateTick() {}
    /// Also before it is destroyed.
    virtual void OnDeactivated() {}
    /// Only if it was created. Whatever is destroyed along with it can still be reached.
    virtual void OnDestroyed() {}
    /// When `moved`, its object or an ancestor, has a new parent; also before it is created.
    virtual void OnParentChanged(const Object& /*moved*/, Keep) {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppFocus(bool /*focused*/) {}
    /// Before anything is destroyed.
    virtual void OnAppQuit() {}

    Object& Owner() const { return *owner; }
    const ComponentType& Type() const { return *type; }

    template <class T>
    T* GetComponent() const {
        return owner->GetComponent<T>();
    }

    /// A disabled component gets no ticks, but its tasks run on.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool on);
    /// Whether it is between `OnActivated` and `OnDeactivated`.
    bool IsActiveAndEnabled() const { return activated; }
    bool IsCreated() const { return created; }
    bool HasStarted() const { return started; }

    /// Among components that start in one frame, a lower order starts and ticks first. Content sets `startOrder`.
    int StartOrder() const { return startOrder; }
    void SetStartOrder(int order) { startOrder = order; }

    /// Removes this component alone at the end of the frame; for the whole object, use `Owner().Destroy()`.
    void DestroyComponent();
    void DestroyComponentNow();

    /// Runs the task up to its first wait. It stops when this component is destroyed or its object is switched off.
    TaskHandle Start(Task task);
    /// Starts a task that calls back after some game time.
    TaskHandle After(float seconds, std::function<void()> callback);
    void StopAllTasks();

    /// Listens until this component is destroyed.
    template <class... Args, class Listener>
    void Listen(Event<Args...>& event, Listener&& listener) {
        Hold(lifelong, event.Subscribe(std::forward<Listener>(listener)));
    }

    /// Listens until it is next deactivated; meant for `OnActivated`.
    template <class... Args, class Listener>
    void ListenWhileActive(Event<Args...>& event, Listener&& listener) {
        Hold(whileActive, event.Subscribe(std::forward<Listener>(listener)));
    }

private:
    friend class Object;
    friend class SceneGraph;

    void Hold(std::vector<Subscription>& held, Subscription subscription);

    Object* owner = nullptr;
    const ComponentType* type = nullptr;
    std::vector<Subscription> lifelong;
    std::vector<Subscription> whileActive;
    int startOrder = 0;
    bool enabled = true;
    bool created = false;
    bool activated = false;
    bool started = false;
    bool dying = false;
    bool hasTasks = false;
};

}  // namespace engine::inline core
