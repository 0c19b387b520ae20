#pragma once

#include "game/room/toys/ToyBase.h"

namespace game::inline room {

/// Its animator carries the seat down, and the creature walks on from wherever that ends.
class ToySlide final : public ToyBase {
public:
    void Describe(Fields& fields) override;
    void BeginRemove() override { EndRemove(); }

private:
    void BeginEquip(Object& occupant) override;
    void EndEquip() override;
    void EquippedUpdate() override;

    float slideFor = 1;
};

}  // namespace game::inline room
