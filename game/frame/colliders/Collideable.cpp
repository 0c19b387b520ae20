#include "game/frame/colliders/Collideable.h"

#include "engine/content/Fields.h"
#include "game/creatures/beds/BedBehaviour.h"

namespace game::inline frame {

void Collideable::Describe(Fields& fields) {
    fields.Optional("bed", bed);
}

}  // namespace game::inline frame
