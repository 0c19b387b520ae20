#include "game/frame/colliders/Collideable.h"

#include "engine/content/Fields.h"

namespace game::inline frame {

void Collideable::Describe(Fields&) {}

}  // namespace game::inline frame
