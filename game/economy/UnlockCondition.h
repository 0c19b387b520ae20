#pragma once

#include "engine/core/Enum.h"
#include "game/Game.h"

namespace game::inline economy {

/// The features that open as creatures grow up.
BOOST_DEFINE_ENUM_CLASS(UnlockCondition, Jumper, Drawing, Basketball, Dancing, HairColoring, Naming, DressUp, FairyGirl,
                        BodyPainting)

/// What opens one: an adult of one kind, or a number of adults.
BOOST_DEFINE_ENUM_CLASS(UnlockConditionLockType, Animal, AnimalCount)

}  // namespace game::inline economy
