#pragma once

#include "engine/physics/Listeners.h"
#include "game/Game.h"

namespace game::inline room {

/// A floor that ends the ride of a seated creature that touches it. A creature's finger circle has no body, so it is
/// heard as it enters a trigger on the floor, and as a contact when it touches a solid one.
class Ground2D final : public Component, public IContactListener2D, public IOverlapListener2D {
public:
    void OnContactBegin2D(const Contact2D& contact) override { Touched(contact.other); }
    void OnOverlapBegin2D(Collider2D& other) override { Touched(other); }

private:
    void Touched(Collider2D& other);
};

}  // namespace game::inline room
