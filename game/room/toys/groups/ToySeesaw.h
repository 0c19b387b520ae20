#pragma once

#include <array>

#include "game/room/toys/ToyBase.h"

namespace game::inline room {

class ToySeesaw;

/// One seat of the seesaw. Its creature's time runs only while the other seat is the active one.
class ToySeesawBase final : public ToyBase {
public:
    void Describe(Fields& fields) override;
    void OnTouch(const SharedTouch& touch) override;

private:
    void BeginEquip(Object& occupant) override;
    void EndEquip() override;
    void EquippedUpdate() override;

    Handle<ToySeesaw> seesaw;
    /// -1 on the left, +1 on the right.
    int side = 1;
};

/// The beam. With both seats taken it lifts the active one, throws its creature up, and changes sides. A tap orders a
/// flip for the next throw.
class ToySeesaw final : public Component, public ITouchable {
public:
    void Describe(Fields& fields) override;
    void Validate() override;
    void OnStarted() override;
    void Tick() override;
    void OnTouch(const SharedTouch& touch) override;

    /// The side of the active seat.
    int Side() const { return side; }

private:
    void Tilt(BaseAnimalBehaviour& rising);
    void Fly(BaseAnimalBehaviour& thrown);
    bool IsFull() const { return seats[0]->IsEquipped() && seats[1]->IsEquipped(); }

    /// Left, then right.
    std::array<Handle<ToySeesawBase>, 2> seats;
    Handle<Object> pivotTransform;
    int side = 1;
    float rotationLimit = 15;
    /// Degrees a second.
    float speedMultiplier = 2;
    float jumpHeight = 2;
    std::vector<float> trickRotations;

    float rot = 0;
    bool isTilting = false;
    bool midair = false;
    /// From 0 to 1 through a throw, which lasts a second.
    float jumpTimer = 0;
    float trickRotation = 0, queuedTrickRotation = 0;
};

}  // namespace game::inline room
