/*
 * Reads the two links from content; both are optional, so a reader must allow for neither being
 * set.
 */
#include "game/frame/colliders/Collideable.h"

#include "engine/content/Fields.h"
#include "game/creatures/beds/BedBehaviour.h"
#include "game/room/toys/ToyBase.h"

namespace game::inline frame {

void Collideable::Describe(Fields& fields) {
    fields.Optional("toy", toy);
    fields.Optional("bed", bed);
}

}  // namespace game::inline frame
