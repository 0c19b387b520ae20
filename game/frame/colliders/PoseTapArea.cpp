/*
 * Copies the rig's local bounds into the box collider on the same object, so no change of space is
 * needed.
 */
#include "game/frame/colliders/PoseTapArea.h"

#include "engine/physics/plane/Collider2D.h"
#include "engine/rig/Rig.h"

namespace game::inline frame {

void PoseTapArea::Fit() {
    auto* const area = Owner().GetComponent<BoxCollider2D>();
    const auto* const rig = Owner().GetComponent<Rig>();
    if (!area || !rig) return;
    const Rect drawn = rig->LocalBounds();
    // A pose that draws nothing keeps the previous box.
    if (drawn.IsEmpty()) return;
    area->SetSize(drawn.Size());
    area->SetOffset(drawn.Center());
}

}  // namespace game::inline frame
