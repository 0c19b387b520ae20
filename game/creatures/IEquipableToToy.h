#pragma once

#include <functional>

#include "game/Game.h"
#include "game/creatures/animation/AnimationTypes.h"

namespace game::inline room {
class ToyBase;
}

namespace game::inline creatures {

/// What a toy can seat: a creature or the fairy.
class IEquipableToToy {
public:
    virtual ~IEquipableToToy() = default;

    virtual bool CanEquip() const = 0;
    /// Whether it was thrown, and so may be caught in flight.
    virtual bool CanEquipWithForce() const = 0;
    /// False while it is tired of this kind of thing. Asking also clears its thought bubble.
    virtual bool CanUseObject(const Object& thing) = 0;
    virtual bool IsInToy() const = 0;

    /// Hands it over to the toy, until `EndRemove`.
    virtual void UseToy(Handle<ToyBase> toy) = 0;
    virtual void BeginEquipToy() = 0;
    /// Makes the next jump start in the air.
    virtual void EquipWithForce(Direction direction) = 0;
    virtual void EndEquipToy() = 0;
    virtual void BeginRemove() = 0;
    /// Lets it go, tired of `cooldownObject` for a while.
    virtual void EndRemove(Object* cooldownObject) = 0;
    /// One frame of a jump along an arc. Call it every frame until it calls back.
    virtual void PerformJumpUpdate(Vec3 begin, Vec3 target, const std::function<void()>& onFinish) = 0;

    virtual Object& SceneObject() const = 0;
    Vec3 Position() const { return SceneObject().Position(); }
    void SetPosition(Vec3 position) { SceneObject().SetPosition(position); }
    Quat Rotation() const { return SceneObject().Rotation(); }
    void SetRotation(Quat rotation) { SceneObject().SetRotation(rotation); }
};

}  // namespace game::inline creatures
