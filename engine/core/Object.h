#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ComponentCast.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine::inline core {

/// Whether a search also sees inactive objects.
enum class Search { Active, All };

/// What an object keeps when it changes parent.
enum class Keep { World, Local };

/// A named node of the scene's transform tree that owns components. The scene owns it; hold it by `Handle`.
class Object final : public Tracked {
public:
    ~Object() override;

    /// A new, active object in the current scene.
    static Object& Create(std::string name, Object* parent = nullptr);

    /// The first active object of this name, anywhere.
    static Object* Find(std::string_view name);
    static const std::vector<Object*>& Roots();

    // Names

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    /// The names from the root down, joined by "/".
    std::string Path() const;

    bool HasTag(std::string_view tag) const;
    void AddTag(std::string tag);
    const std::vector<std::string>& Tags() const { return tags; }

    /// What queries filter by; empty by default.
    const std::string& Layer() const { return layer; }
    void SetLayer(std::string newLayer) { layer = std::move(newLayer); }

    // Life

    /// Whether it and all its ancestors are switched on.
    bool IsActive() const { return active; }
    bool IsActiveSelf() const { return activeSelf; }
    /// Components hear of it inside the call. Switching off also stops their tasks.
    void SetActive(bool on);

    /// Destroys it and its descendants at the end of the frame, or of the first frame after a delay in game time.
    void Destroy(float delay = 0);
    /// Destroys it inside the call. Its memory lasts until the frame ends, so its own methods may call this.
    void DestroyNow();
    /// Whether it is going at the end of this frame, or has gone.
    bool IsDoomed() const;
    /// While it is a root, scene loads leave it alone.
    void KeepAcrossScenes() { persistent = true; }

    // The tree

    Object* Parent() const { return parent; }
    Object& Root();
    /// Copy the list before a loop that may change it.
    const std::vector<Object*>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Object& Child(int index) const { return *children.at(index); }
    /// A child by name, or a descendant by path ("Arm/Hand").
    Object* FindChild(std::string_view path) const;
    /// The nearest descendant of this name.
    Object* FindDescendant(std::string_view descendantName) const;
    /// True for the object itself, too.
    bool IsInside(const Object& ancestor) const;

    /// Becomes the last child of `newParent`, or a root. On an axis that either parent scales to zero, it keeps its
    /// local scale.
    void SetParent(Object* newParent, Keep keep = Keep::World);
    int SiblingIndex() const;
    /// The index is clamped.
    void SetSiblingIndex(int index);

    // The transform. Angles are degrees; see `FromEuler`.

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalAngles() const { return ToEuler(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalX(float x) { SetLocalPosition({x, localPosition.y, localPosition.z}); }
    void SetLocalY(float y) { SetLocalPosition({localPosition.x, y, localPosition.z}); }
    void SetLocalZ(float z) { SetLocalPosition({localPosition.x, localPosition.y, z}); }
    void SetLocalRotation(Quat rotation);
    void SetLocalAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 Angles() const { return ToEuler(Rotation()); }
    /// The product of the scales from the root down.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetX(float x) { SetPosition({x, Position().y, Position().z}); }
    void SetY(float y) { SetPosition({Position().x, y, Position().z}); }
    void SetZ(float z) { SetPosition({Position().x, Position().y, z}); }
    void Translate(Vec3 offset) { SetPosition(Position() + offset); }
    void SetRotation(Quat rotation);
    void SetAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

    const Mat4& WorldMatrix() const {
        if (worldIsStale) UpdateWorld();
        return world;
    }

    /// The world matrix it would have at that local position and scale, its rotation kept, without going there.
    Mat4 WorldMatrixAt(Vec3 position, Vec3 scale) const;
    /// Differs from its last value whenever the world transform may have changed.
    uint32_t TransformVersion() const {
        if (worldIsStale) UpdateWorld();
        return transformVersion;
    }

    Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
    /// An axis scaled to zero gives 0.
    Vec3 ToLocal(Vec3 worldPoint) const;

    // Components. `T` may be a base class or an interface.

    /// On an active object the component is created and activated inside the call.
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(COMPONENT_TYPE<T>));
    }
    Component& AddComponent(const ComponentType& type);

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : components) {
            if (T* match = As<T>(component)) return match;
        }
        return nullptr;
    }

    /// Throws if there is none.
    template <class T>
    T& RequireComponent() const {
        if (T* match = GetComponent<T>()) return *match;
        ThrowMissingComponent(typeid(T));
    }

    /// On itself or the nearest ancestor that has one.
    template <class T>
    T* GetComponentInParent() const {
        T* match = GetComponent<T>();
        return match || !parent ? match : parent->GetComponentInParent<T>();
    }

    /// On itself or the first descendant that has one. `Search::Active` skips descendants that are switched off.
    template <class T>
    T* GetComponentInChildren(Search search = Search::Active) const {
        T* match = GetComponent<T>();
        for (size_t i = 0; !match && i < children.size(); ++i) {
            if (children[i]->IsSeenBy(search)) match = children[i]->GetComponentInChildren<T>(search);
        }
        return match;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(Search search = Search::Active) const {
        std::vector<T*> found;
        Collect(search, found);
        return found;
    }

    /// Calls `visit(T&)` for each match, enabled or not; the visit may add and destroy components.
    template <class T, class Visit>
    void ForEachComponent(Visit&& visit) const {
        for (size_t i = 0; i < components.size();) {
            const Component* const visited = components[i].get();
            if (T* match = As<T>(components[i])) visit(*match);
            if (i < components.size() && components[i].get() == visited) ++i;
        }
    }

    /// The first one anywhere.
    template <class T>
    static T* FindComponent(Search search = Search::Active) {
        for (const Object* root : Roots()) {
            if (T* match = root->IsSeenBy(search) ? root->GetComponentInChildren<T>(search) : nullptr) return match;
        }
        return nullptr;
    }

    template <class T>
    static std::vector<T*> FindComponents(Search search = Search::Active) {
        std::vector<T*> found;
        for (const Object* root : Roots()) {
            if (root->IsSeenBy(search)) root->Collect(search, found);
        }
        return found;
    }

private:
    friend class SceneGraph;

    Object(std::string name, Object* parent);

    template <class T, class Owned>
    static T* As(const Owned& component) {
        return CastComponent<T>(component.get());
    }

    template <class T>
    void Collect(Search search, std::vector<T*>& found) const {
        ForEachComponent<T>([&](T& match) { found.push_back(&match); });
        for (const Object* child : children) {
            if (child->IsSeenBy(search)) child->Collect(search, found);
        }
    }

    [[noreturn]] void ThrowMissingComponent(const std::type_info& type) const;
    bool IsSeenBy(Search search) const { return activeSelf || search == Search::All; }
    std::vector<Object*>& Siblings() const;
    void MarkWorldStale();
    void UpdateWorld() const;

    std::string name;
    std::vector<std::string> tags;
    std::string layer;
    Object* parent;
    std::vector<Object*> children;
    std::vector<std::unique_ptr<Component>> components;

    Vec3 localPosition{0};
    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1};
    mutable Mat4 world{1};
    mutable uint32_t transformVersion = 0;
    mutable bool worldIsStale = true;

    bool activeSelf = true;
    bool active;
    bool persistent = false;
    bool doomed = false;
    bool dying = false;
};

}  // namespace engine::inline core
