/*
 * Checks the named slots against the rig, then at start joins their bounds into one box and
 * carries it into this object's space. The fit is made once and does not follow later poses.
 */
#include "game/frame/colliders/RigTapArea.h"

#include "engine/content/Fields.h"
#include "engine/physics/plane/Collider2D.h"
#include "engine/rig/Rig.h"

namespace game::inline frame {

void RigTapArea::Describe(Fields& fields) {
    fields.Required("slots", slots);
    fields.Optional("margin", margin);
}

void RigTapArea::Validate() {
    Rig* const rig = RigAbove();
    if (!rig) throw ContentError("a RigTapArea needs a Rig above it");
    for (const std::string& name : slots) {
        if (rig->Data().FindSlot(name) == RigData::NONE)
            throw ContentError(fmt::format("the rig '{}' has no slot '{}'", rig->Data().path, name));
    }
}

void RigTapArea::OnStarted() {
    Rig* const rig = RigAbove();
    auto* const area = Owner().GetComponent<BoxCollider2D>();
    if (!rig || !area) return;
    Rect drawn = Rect::Nothing();
    for (const std::string& name : slots) drawn = drawn.Union(rig->SlotBounds(rig->Data().FindSlot(name)));
    if (drawn.IsEmpty()) return;
    // From the rig's space to the world, then into this object's own space, where the collider is
    // measured.
    const Rect here = Affine(Owner().WorldMatrix()).Inverse() * Affine(rig->Owner().WorldMatrix()) * drawn;
    // The margin counts on both sides: 0.15 makes a 1 by 2 drawing 1.3 by 2.3.
    area->SetSize(here.Size() + 2 * margin);
    area->SetOffset(here.Center());
}

Rig* RigTapArea::RigAbove() const {
    // The search begins at the parent, so a rig on this very object is not considered.
    return Owner().Parent() ? Owner().Parent()->GetComponentInParent<Rig>() : nullptr;
}

}  // namespace game::inline frame
