/*
 * Forwards the entry of a collider that is no trigger to one listener; the toy wins if both are
 * set, and with neither nothing happens.
 */
#include "game/frame/colliders/CollisionDetector.h"

#include "engine/content/Fields.h"
#include "engine/physics/Physics.h"

namespace game::inline frame {

void CollisionDetector::Describe(Fields& fields) {
    fields.Optional("toy", toy);
    fields.Optional("bed", bed);
}

void CollisionDetector::OnOverlapBegin(Collider& other) {
    IOverlapListener* listener = toy ? toy : bed;
    if (listener && !other.IsTrigger()) listener->OnOverlapBegin(other);
}

}  // namespace game::inline frame
