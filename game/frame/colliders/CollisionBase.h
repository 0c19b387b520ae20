#pragma once

#include <vector>

#include "engine/physics/Physics2D.h"
#include "game/Game.h"

namespace game::inline frame {

BOOST_DEFINE_ENUM_CLASS(DetectionType, Entry, Exit, Stay)

/// Remembers the 2D collider that last entered it, left it or stayed against it.
class CollisionBase : public Component, public IOverlapListener2D, public IContactListener2D {
public:
    void Describe(Fields& fields) override;
    void OnOverlapBegin2D(Collider2D& other) override { Detect(DetectionType::Entry, other); }
    void OnOverlapEnd2D(Collider2D& other) override { Detect(DetectionType::Exit, other); }
    void OnContactStay2D(const Contact2D& contact) override { Detect(DetectionType::Stay, contact.other); }

    /// With `checkOnlySelected`, passes over any but the listed colliders.
    void TrySetActiveCollider(Collider2D& collider);
    void SetCollider(Handle<Collider2D> collider) { activeCollider = collider; }

    Handle<Collider2D> activeCollider;

private:
    void Detect(DetectionType happened, Collider2D& other);

    DetectionType detectionType = DetectionType::Entry;
    bool checkOnlySelected = false;
    std::vector<Handle<Collider2D>> colliders;
};

}  // namespace game::inline frame
