#pragma once

#include "engine/content/Template.h"
#include "game/Game.h"

namespace game::inline frame {

/// What content can have done to an object when a condition holds. `Create` makes a copy of it.
BOOST_DEFINE_ENUM_CLASS(ObjectAction, Enable, Disable, Destroy, Create)

inline void Perform(ObjectAction action, Object& target) {
    switch (action) {
        case ObjectAction::Enable: target.SetActive(true); break;
        case ObjectAction::Disable: target.SetActive(false); break;
        case ObjectAction::Destroy: target.Destroy(); break;
        case ObjectAction::Create: Clone(target); break;
    }
}

}  // namespace game::inline frame
