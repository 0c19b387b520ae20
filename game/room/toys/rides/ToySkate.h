#pragma once

#include "game/room/toys/HeldSound.h"
#include "game/room/toys/ToyBase.h"

namespace game::inline room {

/// Its animator rides the board, and the seat on it, for the length of the stay.
class ToySkate final : public ToyBase {
public:
    void BeginRemove() override;

private:
    void EndEquip() override;

    HeldSound skateSound;
};

}  // namespace game::inline room
