#pragma once

#include "engine/physics/Physics.h"
#include "game/frame/input/OrvaTouch.h"

namespace game::inline room {

/// A body that lies about the room for the player to drag and throw.
class LooseToy : public Component, public ITouchable, public IContactListener {
public:
    void Describe(Fields& fields) override;
    void OnTouch(const SharedTouch& finger) override;
    void PhysicsTick() override;
    void Tick() override;

    bool IsDragged() const { return touch != nullptr; }

protected:
    virtual void OnReleased() {}

    Handle<Body> rb;
    Handle<Collider> solid;

private:
    SharedTouch touch;
    PhysicsMaterial freeMaterial;
};

}  // namespace game::inline room
