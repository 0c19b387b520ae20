#pragma once

#include "engine/core/Object.h"
#include "tools/drive/Hand.h"

namespace tools::inline drive {

/// Drags the scroll view that holds `object`, or else a free spot of the room, until the object is on screen. Fails if
/// dragging brings it no nearer.
void Reach(GameRun& game, Hand& hand, Handle<Object> object);

}  // namespace tools::inline drive
