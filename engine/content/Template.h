#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "engine/content/Blueprint.h"

namespace engine::inline content {

/// An object tree to make copies of: `<path>.template.yaml`.
using Template = Asset<Blueprint>;

/// Makes the template's objects with their authored local transforms. If they are active, their components are
/// created and activated inside the call, and start before their first tick. Broken content throws and leaves nothing.
Object& Instantiate(const Template& source, Object* parent = nullptr);
Object& Instantiate(const Template& source, Vec3 worldPosition, Object* parent = nullptr);

/// Gives the new root's component of type `T`.
template <class T, class... Where>
T& Instantiate(const Template& source, Where... where) {
    return Instantiate(source, where...).template RequireComponent<T>();
}

/// Copies a live object tree with the present values of its described fields. References within the tree lead to
/// the copies.
Object& Clone(Object& original, Object* parent = nullptr);

/// A blueprint's objects, made and filled in but not yet switched on. Unless activated they are destroyed with it.
class Construction {
public:
    explicit Construction(const Blueprint& blueprint, Object* parent = nullptr);
    Construction(const Construction&) = delete;
    Construction& operator=(const Construction&) = delete;
    ~Construction();

    const std::vector<Object*>& Roots() const { return roots; }
    /// Calls every component's `Validate`; a failure names the component's line.
    void Validate() const;
    void Activate();

private:
    struct Made {
        Component* component;
        const Blueprint::Part* part;
    };

    /// Delegating to this makes the destructor clean up after a failed construction.
    Construction() = default;

    void Build(const Blueprint::Node& node, Object* parent, bool isRoot);

    std::vector<Object*> roots;
    std::vector<Object*> activeRoots;
    std::vector<Made> made;
};

}  // namespace engine::inline content
