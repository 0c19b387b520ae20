/*
 * Hands a component's requests to the scene graph and the task system, naming the component itself
 * each time, and stores the subscriptions made by `Listen` and `ListenWhileActive`.
 */
#include "engine/core/Component.h"

#include "engine/core/SceneGraph.h"

namespace engine::inline core {
namespace {

// The callback is taken by value so that it lives in the coroutine's frame until the wait ends.
Task CallAfter(float seconds, std::function<void()> callback) {
    co_await Seconds(seconds);
    callback();
}

}  // namespace

void Component::SetEnabled(bool on) {
    if (std::exchange(enabled, on) != on && created) SceneGraph::Get().Refresh(*this);
}

void Component::DestroyComponent() {
    SceneGraph::Get().DestroyLater(*this);
}

void Component::DestroyComponentNow() {
    SceneGraph::Get().Destroy(*this);
}

TaskHandle Component::Start(Task task) {
    hasTasks = true;
    return Tasks::Start(std::move(task), this);
}

TaskHandle Component::After(float seconds, std::function<void()> callback) {
    return Start(CallAfter(seconds, std::move(callback)));
}

void Component::StopAllTasks() {
    if (std::exchange(hasTasks, false)) Tasks::StopAllOf(*this);
}

void Component::Hold(std::vector<Subscription>& held, Subscription subscription) {
    if (!Life().IsAlive()) return;
    // Clearing out ended subscriptions first keeps them from piling up.
    std::erase_if(held, [](const Subscription& old) { return !old.IsConnected(); });
    held.push_back(std::move(subscription));
}

}  // namespace engine::inline core
