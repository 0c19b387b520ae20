#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsMaterial.h"

namespace engine::inline physics {

/// What 3D and 2D colliders share. Queries see a change to a collider or to its object's transform at once.
class ColliderBase : public Component {
public:
    void Describe(Fields& fields) override;

    /// A trigger stops nothing and reports overlaps in place of contacts.
    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool value) { trigger = value; }

    const PhysicsMaterial& Material() const { return material; }
    void SetMaterial(const PhysicsMaterial& value) { material = value; }

    /// Lets the two colliders pass through each other unreported, until it is called again with false.
    void IgnoreCollision(ColliderBase& other, bool ignore = true);
    /// Whether the two pass through each other, as a pair or by the `ignoreLayers` of either.
    bool Ignores(const ColliderBase& other) const;

    /// Rises in the order of creation. The simulation orders by it, so that every run is the same.
    uint32_t Serial() const { return serial; }

protected:
    ColliderBase();

    /// Sets a field that the shape depends on; setting the same value again costs nothing.
    template <class T>
    void Reshape(T& field, const T& value) {
        if (field == value) return;
        field = value;
        placedVersion.reset();
    }

    /// True once after each change to the shape or the transform: the cached world shape is out of date.
    bool TakeChange() const;

private:
    uint32_t serial;
    bool trigger = false;
    PhysicsMaterial material;
    LayerMask ignoreLayers;
    std::vector<Handle<ColliderBase>> ignored;
    mutable std::optional<uint64_t> placedVersion;
};

}  // namespace engine::inline physics
