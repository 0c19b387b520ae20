#pragma once

#include "engine/content/Template.h"
#include "engine/render/effects/LineRenderer.h"
#include "game/room/toys/ToyBase.h"

namespace game::inline room {

/// Its creature waits in the cup until the player pulls that back and lets go.
class ToySlingshot final : public ToyBase {
public:
    void Describe(Fields& fields) override;
    void Tick() override;
    void OnTouch(const SharedTouch& finger) override;
    /// The only way out is to be shot.
    void BeginRemove() override {}
    void EndRemove() override;

private:
    /// A line of two points, whose second follows a knot on the cup.
    struct Rope {
        void Describe(Fields& fields);

        Handle<LineRenderer> line;
        Handle<Object> knot;
    };

    void EndEquip() override;
    void EquippedUpdate() override;
    /// Also turns the cup to face the middle of the rope.
    void PlaceCup(Vec2 position) const;

    /// The force for each unit of pull grows by this much with the pull, up to `maxForce`.
    float shootForceMultiplier = 0, maxForce = 0;
    float moveBackSpeed = 0;
    Template shootFx;
    Handle<Object> restingPos, ropeCenter, cup;
    std::vector<Rope> ropes;
    Asset<AudioClip> load, pull, shoot;

    /// The finger that pulls, if any.
    SharedTouch touch;
};

}  // namespace game::inline room
