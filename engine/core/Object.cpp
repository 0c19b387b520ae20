/*
 * Maintains a tree of named objects and derives their world transforms from local ones on demand.
 * A local change marks the object and all below it stale, and the next read of a world matrix
 * rebuilds it from the parent's. Creation, destruction and switching on or off go through
 * `SceneGraph`, which also holds the list of roots. Parent pointers and child lists mirror each
 * other, so they have to change together.
 */
#include "engine/core/Object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Component.h"
#include "engine/core/SceneGraph.h"
#include "engine/core/TypeName.h"

namespace engine::inline core {
namespace {

bool IsZero(float scale) {
    return std::abs(scale) < 1e-8f;
}

Object* FindActive(const std::vector<Object*>& objects, std::string_view name) {
    for (Object* object : objects) {
        // An inactive object hides its whole subtree, so the search need not descend into it.
        if (!object->IsActive()) continue;
        if (Object* found = object->Name() == name ? object : FindActive(object->Children(), name)) return found;
    }
    return nullptr;
}

}  // namespace

Object::Object(std::string name, Object* parent)
    : name(std::move(name)), parent(parent), active(!parent || parent->active) {
    // Links into the tree during construction, before `SceneGraph` takes ownership.
    Siblings().push_back(this);
}

Object::~Object() = default;

Object& Object::Create(std::string name, Object* parent) {
    // Has to come before the constructor, which would already add the new object to the dead
    // parent's children.
    if (parent && !parent->Life().IsAlive()) throw std::logic_error("Cannot make " + name + " in a destroyed object");
    return SceneGraph::Get().Adopt(std::unique_ptr<Object>(new Object(std::move(name), parent)));
}

Object* Object::Find(std::string_view name) {
    return FindActive(Roots(), name);
}

const std::vector<Object*>& Object::Roots() {
    return SceneGraph::Get().Roots();
}

std::string Object::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

bool Object::HasTag(std::string_view tag) const {
    return std::ranges::find(tags, tag) != tags.end();
}

void Object::AddTag(std::string tag) {
    if (!HasTag(tag)) tags.push_back(std::move(tag));
}

void Object::SetActive(bool on) {
    // Setting the value it already has does nothing, so no refresh runs.
    if (std::exchange(activeSelf, on) != on) SceneGraph::Get().Refresh({this});
}

void Object::Destroy(float delay) {
    SceneGraph::Get().DestroyLater(*this, delay);
}

void Object::DestroyNow() {
    SceneGraph::Get().Destroy({this});
}

bool Object::IsDoomed() const {
    return doomed || dying || (parent && parent->IsDoomed());
}

Object& Object::Root() {
    return parent ? parent->Root() : *this;
}

Object* Object::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    // "Arm/Hand" finds "Arm" and asks it for "Hand". Without a slash, `substr` takes the whole
    // path. Just the first child of a matching name is followed, even if a later namesake holds
    // the rest of the path.
    const auto child = std::ranges::find(children, path.substr(0, slash), &Object::name);
    if (child == children.end()) return nullptr;
    return slash == path.npos ? *child : (*child)->FindChild(path.substr(slash + 1));
}

Object* Object::FindDescendant(std::string_view descendantName) const {
    // The queue grows while it is walked, level by level, which makes the first match the nearest.
    // An index is used because inserting may move the elements.
    std::vector<Object*> queue = children;
    for (size_t i = 0; i < queue.size(); ++i) {
        Object* const next = queue[i];
        if (next->name == descendantName) return next;
        queue.insert(queue.end(), next->children.begin(), next->children.end());
    }
    return nullptr;
}

bool Object::IsInside(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsInside(ancestor));
}

void Object::SetParent(Object* newParent, Keep keep) {
    if (newParent == parent || dying) return;
    // Going inside itself or a descendant would close a ring, and the walks up through `parent`
    // would never end.
    if (newParent && (newParent->IsInside(*this) || !newParent->Life().IsAlive())) {
        throw std::logic_error("Cannot put " + Path() + " inside " + newParent->Path());
    }
    // World values depend on the parent, so they are read before it changes.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 oldScale = parent ? parent->WorldScale() : Vec3(1);
    const Vec3 newScale = newParent ? newParent->WorldScale() : Vec3(1);

    // `Siblings` follows `parent`: this call reaches the old list, and the one after the
    // assignment reaches the new.
    std::erase(Siblings(), this);
    parent = newParent;
    Siblings().push_back(this);
    MarkWorldStale();

    if (keep == Keep::World) {
        SetPosition(position);
        SetRotation(rotation);
        for (int axis = 0; axis < 3; ++axis) {
            // Moving from a parent scaled 2 to one scaled 4 turns a local 3 into 1.5, so the
            // product stays 6.
            if (!IsZero(oldScale[axis]) && !IsZero(newScale[axis])) localScale[axis] *= oldScale[axis] / newScale[axis];
        }
    }
    SceneGraph::Get().AnnounceNewParent(*this, keep);
}

int Object::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Object::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    // An object missing from the list is not put back in.
    if (std::erase(siblings, this) == 0) return;
    // The size is taken after the removal: among three siblings, index 10 becomes 2, the last
    // place.
    siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Object::SetLocalPosition(Vec3 position) {
    if (std::exchange(localPosition, position) != position) MarkWorldStale();
}

void Object::SetLocalRotation(Quat rotation) {
    if (std::exchange(localRotation, rotation) != rotation) MarkWorldStale();
}

void Object::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale, scale) != scale) MarkWorldStale();
}

Quat Object::Rotation() const {
    return parent ? parent->Rotation() * localRotation : localRotation;
}

Vec3 Object::WorldScale() const {
    return parent ? parent->WorldScale() * localScale : localScale;
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->ToLocal(position) : position);
}

void Object::SetRotation(Quat rotation) {
    // For a unit rotation the conjugate is the inverse; normalizing keeps rounding errors from
    // building up.
    SetLocalRotation(parent ? glm::normalize(glm::conjugate(parent->Rotation()) * rotation) : rotation);
}

// Undoes the transforms from the root down, each in the order position, rotation, scale. For a
// root at x = 10 with scale 2 and no rotation, world x 14 gives (14 - 10) / 2 = 2.
Vec3 Object::ToLocal(Vec3 worldPoint) const {
    Vec3 point = glm::conjugate(localRotation) * ((parent ? parent->ToLocal(worldPoint) : worldPoint) - localPosition);
    for (int axis = 0; axis < 3; ++axis) point[axis] = IsZero(localScale[axis]) ? 0 : point[axis] / localScale[axis];
    return point;
}

Component& Object::AddComponent(const ComponentType& type) {
    // Refers to the component rather than its place in the list, so it stays valid if the list
    // grows during the refresh.
    Component& component = *components.emplace_back(type.create());
    component.owner = this;
    component.type = &type;
    // Comes after owner and type are set, since the component may be activated inside this call.
    SceneGraph::Get().Refresh(component);
    return component;
}

void Object::ThrowMissingComponent(const std::type_info& type) const {
    throw std::logic_error(Path() + " has no " + TypeName(type));
}

std::vector<Object*>& Object::Siblings() const {
    return parent ? parent->children : SceneGraph::Get().Roots();
}

void Object::MarkWorldStale() {
    // Whatever lies below a stale object is stale already.
    if (std::exchange(worldIsStale, true)) return;
    for (Object* child : children) child->MarkWorldStale();
}

Mat4 Object::WorldMatrixAt(Vec3 position, Vec3 scale) const {
    Mat4 matrix = glm::mat4_cast(localRotation);
    // Scaling the columns applies the scale before the rotation, along the object's own axes.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
    matrix[3] = Vec4(position, 1);
    return parent ? parent->WorldMatrix() * matrix : matrix;
}

void Object::UpdateWorld() const {
    // Reading the parent's matrix refreshes stale ancestors first, so an up-to-date object never
    // sits below a stale one. `MarkWorldStale` relies on this when it stops early.
    world = WorldMatrixAt(localPosition, localScale);
    worldIsStale = false;
    // Counts rebuilds rather than changes: several moves between two reads raise it once.
    ++transformVersion;
}

}  // namespace engine::inline core
