#pragma once

#include "engine/physics/Listeners.h"
#include "game/Game.h"

namespace game::inline frame {

/// Passes a solid that enters its trigger on to the toy or the bed that it belongs to.
class CollisionDetector final : public Component, public IOverlapListener {
public:
    void Describe(Fields& fields) override;
    void OnOverlapBegin(Collider& other) override;

private:
    Handle<IOverlapListener> toy;
    Handle<IOverlapListener> bed;
};

}  // namespace game::inline frame
