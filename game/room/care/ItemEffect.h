#pragma once

#include "engine/input/PointerEvent.h"
#include "game/Game.h"

namespace game::inline room {

/// Something that an object does when it is pressed.
class ItemEffect : public Component, public IPointerDownHandler {
public:
    void OnPointerDown(const PointerEvent&) override { PlayEffect(); }
    virtual void PlayEffect() = 0;
};

}  // namespace game::inline room
