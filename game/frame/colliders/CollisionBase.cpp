/*
 * Sifts overlaps and contacts by the one configured kind and then, if asked, by a list, and keeps
 * the last collider that passes.
 */
#include "game/frame/colliders/CollisionBase.h"

#include "engine/content/Fields.h"

namespace game::inline frame {

void CollisionBase::Describe(Fields& fields) {
    fields.Optional("detectionType", detectionType);
    fields.Optional("checkOnlySelected", checkOnlySelected);
    fields.Optional("colliders", colliders);
}

void CollisionBase::TrySetActiveCollider(Collider2D& collider) {
    // With the check on and an empty list nothing passes; `SetCollider` called directly skips the
    // list.
    if (!checkOnlySelected || std::count(colliders.begin(), colliders.end(), &collider) > 0) SetCollider(collider);
}

void CollisionBase::Detect(DetectionType happened, Collider2D& other) {
    if (happened == detectionType) TrySetActiveCollider(other);
}

}  // namespace game::inline frame
