#pragma once

#include "engine/physics/Listeners.h"
#include "game/Game.h"

namespace game::inline room {

/// A floor that ends the ride of a seated creature that touches it.
class Ground2D final : public Component, public IContactListener2D {
public:
    void OnContactBegin2D(const Contact2D& contact) override;
};

}  // namespace game::inline room
