#pragma once

#include "engine/content/Fields.h"
#include "engine/physics/plane/Collider2D.h"
#include "game/Game.h"

namespace game::inline creatures {

class BaseAnimalBehaviour;

/// A place on a machine or the dance floor that holds one character.
class MachinePod : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("boxCol", boxCol);
        fields.Required("podSnap", podSnap);
    }

    /// Where a character may be dropped.
    Handle<Collider2D> boxCol;
    /// Where it stands.
    Handle<Object> podSnap;
    /// The creature in it; its machine keeps this.
    Handle<BaseAnimalBehaviour> animal;
};

}  // namespace game::inline creatures
