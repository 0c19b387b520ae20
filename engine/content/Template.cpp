/*
 * Turns blueprints into live objects, and copies live object trees. Instantiating goes through a
 * `Construction`, which makes the whole tree with its roots switched off, fills in the components
 * and then hands the active roots to the scene graph together. Cloning walks a live tree instead
 * and records which copy stands for which original, so that references can be redirected
 * afterwards. Either way the roots wake last, when the tree is complete.
 */
#include "engine/content/Template.h"

#include <unordered_map>

#include "engine/content/ContentTypes.h"
#include "engine/core/SceneGraph.h"

namespace engine::inline content {
namespace {

/// A component's own fields and the two that every component has.
struct ComponentFields {
    void Describe(Fields& fields) {
        component.Describe(fields);
        fields.Optional("enabled", enabled);
        fields.Optional("startOrder", startOrder);
    }

    // Must stay the first member: the two defaults below are read through it, so they start from
    // the component's present state.
    Component& component;
    bool enabled = component.IsEnabled();
    int startOrder = component.StartOrder();
};

void ReadComponent(Component& component, const Value& value) {
    ComponentFields fields{component};
    ReadInto(fields, value, {.scope = &component.Owner()});
    component.SetEnabled(fields.enabled);
    component.SetStartOrder(fields.startOrder);
}

Vec3 ReadOver(Vec3 vector, const Value& value) {
    ReadInto(vector, value);
    return vector;
}

// `active` is not handled here; `Build` reads it, because a root has to wait for activation.
void ReadProperties(Object& object, const Value& properties) {
    for (const auto& [key, value] : properties.Entries()) {
        if (key == "position") object.SetLocalPosition(ReadOver(Vec3(0), value));
        if (key == "scale") object.SetLocalScale(ReadOver(Vec3(1), value));
        // A single number is a turn about z: `rotation: 90` becomes (0, 0, 90).
        if (key == "rotation")
            object.SetLocalAngles(value.IsScalar() ? Vec3(0, 0, value.AsFloat()) : ReadAs<Vec3>(value));
        if (key == "layer") object.SetLayer(value.AsText());
        if (key != "tags") continue;
        for (std::string& tag : ReadAs<std::vector<std::string>>(value)) object.AddTag(std::move(tag));
    }
}

using Copies = std::unordered_map<const Tracked*, Tracked*>;

/// The copy is left switched off.
Object& CopyTree(Object& original, Object* parent, Copies& copies) {
    Object& copy = Object::Create(original.Name(), parent);
    copies[&original] = &copy;
    copy.SetActive(false);
    copy.SetLocalPosition(original.LocalPosition());
    copy.SetLocalRotation(original.LocalRotation());
    copy.SetLocalScale(original.LocalScale());
    copy.SetLayer(original.Layer());
    for (const std::string& tag : original.Tags()) copy.AddTag(tag);
    for (const auto& component : original.Components()) {
        Component& twin = copy.AddComponent(component->Type());
        copies[component.get()] = &twin;
        Description(twin).CopyFrom(*component);
        twin.SetEnabled(component->IsEnabled());
        twin.SetStartOrder(component->StartOrder());
        // Runs before `Clone` relinks and before the copies of child objects exist, so neither can
        // be counted on inside the call.
        twin.OnCloned(*component);
    }
    // A child gets its own flag once its subtree is complete, but sleeps on under the root, which
    // `Clone` switches on last.
    for (Object* child : original.Children()) CopyTree(*child, &copy, copies).SetActive(child->IsActiveSelf());
    return copy;
}

}  // namespace

Object& Instantiate(const Template& source, Object* parent) {
    Construction construction(*source, parent);
    // Taken before activation, which empties the list of roots.
    Object& root = *construction.Roots().front();
    construction.Activate();
    return root;
}

Object& Instantiate(const Template& source, Vec3 worldPosition, Object* parent) {
    Construction construction(*source, parent);
    Object& root = *construction.Roots().front();
    // Set while the tree is still off, so that components find this position when they are
    // activated.
    root.SetPosition(worldPosition);
    construction.Activate();
    return root;
}

Object& Clone(Object& original, Object* parent) {
    // A parent within the tree would gain a child while the walk is still going over that tree.
    if (parent && parent->IsInside(original)) throw std::logic_error("Cannot copy " + original.Path() + " into itself");
    Copies copies;
    Object& copy = CopyTree(original, parent, copies);
    const Relinker relinker = [&](const Tracked& target) {
        const auto found = copies.find(&target);
        return found == copies.end() ? nullptr : found->second;
    };
    // Needs the finished map, since a component may refer to an object that is copied later than
    // itself.
    for (Component* component : copy.GetComponentsInChildren<Component>(Search::All)) {
        Description(*component).Relink(relinker);
    }
    copy.SetActive(original.IsActiveSelf());
    return copy;
}

Construction::Construction(const Blueprint& blueprint, Object* parent) : Construction() {
    // Everything exists before any field is read, so that references may point either way.
    for (const Blueprint::Node& root : blueprint.roots) Build(root, parent, true);
    for (const auto& [component, part] : made) ReadComponent(*component, part->fields);
    // A separate pass, so that each `OnLoaded` finds the fields of all the components filled in.
    for (const Made& each : made) each.component->OnLoaded();
}

Construction::~Construction() {
    SceneGraph::Get().Destroy(roots);
}

void Construction::Validate() const {
    for (const auto& [component, part] : made) {
        try {
            component->Validate();
        } catch (const std::exception& error) {
            part->fields.Fail(part->type + ": " + error.what());
        }
    }
}

void Construction::Activate() {
    // Gives up ownership first: the destructor destroys what is listed here, and now finds
    // nothing.
    roots.clear();
    SceneGraph::Get().ActivateTogether(activeRoots);
}

void Construction::Build(const Blueprint::Node& node, Object* parent, bool isRoot) {
    Object& object = Object::Create(node.name, parent);
    if (isRoot) roots.push_back(&object);
    const Value* activeValue = node.properties.Find("active");
    const bool active = !activeValue || activeValue->AsBool();
    if (isRoot && active) activeRoots.push_back(&object);
    // An active root waits for `Activate`. A child takes its flag at once, but cannot wake before
    // its root.
    object.SetActive(active && !isRoot);
    ReadProperties(object, node.properties);

    for (const Blueprint::Part& part : node.components) {
        const ComponentType* type = ContentTypes::FindComponent(part.type);
        if (!type) part.fields.Fail("there is no component " + part.type);
        // Points into the blueprint, which must therefore outlive the construction.
        made.push_back({&object.AddComponent(*type), &part});
    }
    for (const Blueprint::Node& child : node.children) Build(child, &object, false);
}

}  // namespace engine::inline content
