/*
 * Draws a rig's slots from a given one onward as an object of its own. While attached, a part
 * keeps its slot in the rig's `cuts`, where the stretch before it stops, and Draw hands back to
 * the rig with that slot as the start.
 */
#include "engine/rig/RigPart.h"

#include "engine/content/Fields.h"
#include "engine/rig/Rig.h"

namespace engine::inline rig {

void RigPart::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Required("from", firstSlot);
}

void RigPart::Validate() {
    Rig* above = Owner().GetComponentInParent<Rig>();
    if (!above) throw ContentError("a RigPart needs a Rig above it");
    if (above->Data().FindSlot(firstSlot) == RigData::NONE)
        throw ContentError(fmt::format("the rig '{}' has no slot '{}'", above->Data().path, firstSlot));
}

void RigPart::OnActivated() {
    Drawable::OnActivated();
    Attach();
}

void RigPart::OnDeactivated() {
    Drawable::OnDeactivated();
    Detach();
}

void RigPart::SetFirstSlot(std::string name) {
    // Must come before Attach, which overwrites the `slot` that Detach looks for.
    Detach();
    firstSlot = std::move(name);
    if (IsActiveAndEnabled()) Attach();
}

void RigPart::Attach() {
    Rig* above = Owner().GetComponentInParent<Rig>();
    slot = above ? above->Data().FindSlot(firstSlot) : RigData::NONE;
    if (slot == RigData::NONE) return;
    source = above;
    source->cuts.push_back(slot);
}

void RigPart::Detach() {
    // Erases a single entry, so another part that starts at the same slot keeps its own cut.
    if (source) source->cuts.erase(std::ranges::find(source->cuts, slot));
    source = nullptr;
}

void RigPart::Draw(DrawList& list) {
    if (source && source->IsActiveAndEnabled()) source->DrawFrom(list, slot);
}

Rect RigPart::LocalBounds() const {
    // The bounds come from the rig in world space, so this object's own transform is taken out
    // again.
    return Affine(Owner().WorldMatrix()).Inverse() * WorldBounds();
}

Rect RigPart::WorldBounds() const {
    return source ? source->WorldBounds() : Rect();
}

}  // namespace engine::inline rig
