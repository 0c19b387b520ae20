#pragma once

#include "engine/core/Object.h"
#include "tools/drive/GameRun.h"

namespace tools::inline drive {

/// The part of a screenshot that shows `area` (pixels from the bottom left) with a margin. Fails if none does.
Image CropTo(const Image& shot, const Rect& area);

/// Takes `frames` screenshots spread evenly over `seconds`, the first at once, and lays them out in rows. With a
/// `subject`, each is cut to the one rectangle that holds it in all of them, so that its travel shows.
Image Film(GameRun& game, double seconds, int frames, Handle<Object> subject);

}  // namespace tools::inline drive
