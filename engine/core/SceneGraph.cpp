/*
 * Turns changes to switches, parents and lifetimes into notifications in a fixed order: created,
 * activated, started, ticked, deactivated, destroyed. Refresh compares the wanted state with the
 * recorded one and notifies on a difference, so repeating it changes nothing. Notifications can
 * re-enter this class, so flags are set before the call, and loops over changed or dying
 * components walk handles collected beforehand. Destroyed things move to the graveyard and stay
 * allocated until Sweep, because their own methods may still be on the stack.
 */
#include "engine/core/SceneGraph.h"

#include <algorithm>

#include "engine/core/Global.h"
#include "engine/core/Time.h"

namespace engine::inline core {
namespace {

void Notify(Component& component, void (Component::*notification)()) {
    Guarded([&] { (component.*notification)(); }, &component);
}

void CollectTrees(const std::vector<Object*>& tops, std::vector<Object*>& found) {
    for (Object* object : tops) {
        found.push_back(object);
        CollectTrees(object->Children(), found);
    }
}

/// These objects and their descendants, parents first.
std::vector<Object*> Trees(const std::vector<Object*>& tops) {
    std::vector<Object*> found;
    CollectTrees(tops, found);
    return found;
}

}  // namespace

SceneGraph& SceneGraph::Get() {
    return Global<SceneGraph>();
}

Object& SceneGraph::Adopt(std::unique_ptr<Object> object) {
    // The reference is taken before the pointer is moved away; the object's address is also its
    // key in the map.
    Object& adopted = *object;
    objects.emplace(&adopted, std::move(object));
    return adopted;
}

void SceneGraph::ActivateTogether(const std::vector<Object*>& tops) {
    for (Object* top : tops) top->activeSelf = true;
    Refresh(tops);
}

void SceneGraph::Refresh(const std::vector<Object*>& tops) {
    std::vector<Object*> changed;
    for (Object* top : tops) UpdateActive(*top, changed);
    // A notification may switch things again, so each step looks at the state as it is by then.
    const Components components = ComponentsOf(changed);
    for (const auto& component : components) {
        if (component) Create(*component);
    }
    for (const auto& component : components) {
        if (component) Refresh(*component);
        // Tasks stop when the owning object goes inactive; disabling just the component leaves
        // them running. The handle is tested again because Refresh may have led to its
        // destruction.
        if (component && !component->owner->active) component->StopAllTasks();
    }
}

void SceneGraph::Refresh(Component& component) {
    Create(component);
    const bool wanted = component.enabled && component.owner->active && !component.dying;
    // The new state is recorded before the notification, so a nested Refresh from inside it does
    // not announce the same change twice.
    if (std::exchange(component.activated, wanted) == wanted) return;
    if (wanted) {
        // A component switched off and on before its start is queued twice here; StartComponents
        // drops the second entry by its `started` flag.
        if (!component.started) starting.emplace_back(component);
        Notify(component, &Component::OnActivated);
    } else {
        component.whileActive.clear();
        Notify(component, &Component::OnDeactivated);
    }
}

void SceneGraph::AnnounceNewParent(Object& object, Keep keep) {
    // The whole tree hears of the new parent, inactive components included, before the Refresh
    // below switches anything to suit that parent.
    for (const auto& component : ComponentsOf(Trees({&object}))) {
        if (component) Guarded([&] { component->OnParentChanged(object, keep); }, component);
    }
    Refresh({&object});
}

void SceneGraph::DestroyLater(Object& object, float delay) {
    if (delay <= 0) object.doomed = true;
    // With a delay of 2 at time 10 the object falls due at 12 and goes in the first Sweep from
    // then on.
    doomedObjects.push_back({object, Time::Now() + delay});
}

void SceneGraph::DestroyLater(Component& component) {
    doomedComponents.emplace_back(component);
}

// Works in passes over the whole set: mark everything dying, deactivate all components, say all
// farewells, then bury. No component therefore gets OnDestroyed while another in these trees still
// waits for its OnDeactivated.
void SceneGraph::Destroy(const std::vector<Object*>& tops) {
    std::vector<Object*> dying;
    for (Object* top : tops) MarkDying(*top, dying);
    const Components components = ComponentsOf(dying);
    for (const auto& component : components) {
        if (component) Refresh(*component);
    }
    for (const auto& component : components) {
        if (component) SayFarewell(*component);
    }
    for (Object* object : dying) {
        // A farewell may have put something new into the dying tree.
        if (!std::ranges::all_of(object->children, &Object::dying)) Destroy(std::vector(object->children));
    }
    for (Object* object : dying) Bury(*object);
}

void SceneGraph::Destroy(Component& component) {
    if (component.dying) return;
    SayFarewell(component);
    Bury(component);
}

void SceneGraph::DestroyScene() {
    DestroyRoots(false);
}

void SceneGraph::DestroyEverything() {
    // What is kept across scenes serves the scene, so it goes last.
    DestroyRoots(false);
    DestroyRoots(true);
}

void SceneGraph::StartComponents() {
    // OnStarted may activate further components. They queue in the emptied `starting` and get
    // their turn in the next round, within the same call.
    while (!starting.empty()) {
        Components batch = std::exchange(starting, {});
        // Null handles must go before the sort, which reads `startOrder` through each one. Equal
        // orders keep the order of activation.
        std::erase(batch, nullptr);
        std::ranges::stable_sort(batch, {}, [](const auto& component) { return component->startOrder; });
        for (const auto& component : batch) {
            // The test for `activated` comes first, so a component switched off while waiting
            // keeps `started` false and is queued again at its next activation.
            if (!component || !component->activated || std::exchange(component->started, true)) continue;
            if (component->type->physicsTicks) physicsTicking.push_back(component);
            if (component->type->ticks) ticking.push_back(component);
            if (component->type->lateTicks) lateTicking.push_back(component);
            Notify(*component, &Component::OnStarted);
        }
    }
}

void SceneGraph::PhysicsTick() {
    // Starting first ensures that OnStarted precedes a component's first tick, whichever kind of
    // tick comes first.
    StartComponents();
    Run(physicsTicking, &Component::PhysicsTick);
}

void SceneGraph::Tick() {
    StartComponents();
    Run(ticking, &Component::Tick);
}

void SceneGraph::LateTick() {
    StartComponents();
    Run(lateTicking, &Component::LateTick);
}

void SceneGraph::Sweep() {
    const auto isDue = [](const Appointment& doomed) { return !doomed.object || doomed.time <= Time::Now(); };
    // Destroying can doom more things, so this repeats until nothing is due. The lists are swapped
    // out before the walk, which lets new entries be added meanwhile; those not yet due go back
    // in.
    while (!doomedComponents.empty() || std::ranges::any_of(doomedObjects, isDue)) {
        for (const auto& component : std::exchange(doomedComponents, {})) {
            if (component) Destroy(*component);
        }
        for (const Appointment& doomed : std::exchange(doomedObjects, {})) {
            if (!isDue(doomed)) {
                doomedObjects.push_back(doomed);
            } else if (doomed.object) {
                Destroy({doomed.object});
            }
        }
    }
    // The list is detached first, so destructors that run here find an empty graveyard.
    std::exchange(graveyard, {}).clear();
}

void SceneGraph::Broadcast(const std::function<void(Component&)>& notify) {
    for (const auto& component : ComponentsOf(Trees(roots))) {
        // `enabled` is not asked for, so disabled components are visited too.
        if (component && component->created && component->owner->active) {
            Guarded([&] { notify(*component); }, component);
        }
    }
}

void SceneGraph::UpdateActive(Object& object, std::vector<Object*>& changed) {
    const bool active = object.activeSelf && !object.dying && (!object.parent || object.parent->active);
    // Descent ends where nothing changed, as children depend on their parent's `active`. A child
    // whose own switch or parent changed must therefore be passed to Refresh itself.
    if (std::exchange(object.active, active) == active) return;
    changed.push_back(&object);
    for (Object* child : object.children) UpdateActive(*child, changed);
}

void SceneGraph::MarkDying(Object& object, std::vector<Object*>& dying) {
    if (std::exchange(object.dying, true)) return;
    // `active` is cleared directly, without a notification; the Refresh in Destroy then finds the
    // components no longer wanted and deactivates them.
    object.active = false;
    dying.push_back(&object);
    for (Object* child : object.children) MarkDying(*child, dying);
}

SceneGraph::Components SceneGraph::ComponentsOf(const std::vector<Object*>& owners) {
    Components found;
    for (const Object* owner : owners) {
        for (const auto& component : owner->components) found.emplace_back(component.get());
    }
    return found;
}

void SceneGraph::Create(Component& component) {
    // A component on an object that has never been active stays uncreated, and so gets no
    // OnDestroyed either.
    if (component.created || component.dying || !component.owner->active) return;
    component.created = true;
    Notify(component, &Component::OnCreated);
}

void SceneGraph::SayFarewell(Component& component) {
    // Marking it dying first makes Refresh see it as unwanted, so OnDeactivated comes before
    // OnDestroyed.
    if (std::exchange(component.dying, true)) return;
    Get().Refresh(component);
    component.lifelong.clear();
    if (component.created) Notify(component, &Component::OnDestroyed);
}

void SceneGraph::Run(Components& ticking, void (Component::*tick)()) {
    // Destroyed components are dropped here, before the loop; inactive ones stay listed and are
    // skipped. A tick must not call StartComponents or Run, which could resize the list being
    // walked.
    std::erase(ticking, nullptr);
    for (const auto& handle : ticking) {
        if (Component* component = handle; component && component->activated) Notify(*component, tick);
    }
}

void SceneGraph::Bury(Component& component) {
    auto& siblings = component.owner->components;
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    // Not found means that it is already buried, for instance by a nested Destroy during its
    // farewell.
    if (place == siblings.end()) return;
    component.Retire();
    component.StopAllTasks();
    // Cleared once more, since OnDestroyed may have added something after SayFarewell emptied it.
    component.lifelong.clear();
    component.whileActive.clear();
    graveyard.push_back(std::move(*place));
    siblings.erase(place);
}

void SceneGraph::Bury(Object& object) {
    while (!object.components.empty()) Bury(*object.components.back());
    object.Retire();
    std::erase(object.Siblings(), &object);
    // Extracting the map node hands over ownership without deleting the object.
    graveyard.push_back(std::move(objects.extract(&object).mapped()));
}

void SceneGraph::DestroyRoots(bool alsoPersistent) {
    while (true) {
        std::vector<Object*> going = roots;
        // Dying roots are left out: Destroy ignores them, so counting them would keep this loop
        // from ending. It repeats because farewells can create new roots.
        std::erase_if(going, [&](const Object* root) { return root->dying || (root->persistent && !alsoPersistent); });
        if (going.empty()) return;
        Destroy(going);
    }
}

}  // namespace engine::inline core
