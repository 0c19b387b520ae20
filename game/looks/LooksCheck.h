#pragma once

#include "game/creatures/AnimalData.h"

namespace game::inline looks {

/// Throws a `ContentError` unless the body's rig has every skin, slot and template that dressing a creature can ask
/// for, and the catalogue a picture of every piece for that body.
void CheckLooksOf(UnicornCategory body);

/// The same for the catalogue's icons and the fairy's pieces.
void CheckCatalogue();

}  // namespace game::inline looks
