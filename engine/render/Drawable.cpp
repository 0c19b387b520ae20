/*
 * Keeps a drawable listed with the Stage while it is active, and takes its bounds from local to
 * world space and on to screen pixels.
 */
#include "engine/render/Drawable.h"

#include "engine/render/Camera.h"
#include "engine/render/Stage.h"

namespace engine::inline render {

void Drawable::Describe(Fields& fields) {
    fields.Optional("sortingOrder", sortingOrder);
    fields.Optional("color", color);
    fields.Optional("material", material);
    fields.Optional("maskInteraction", maskInteraction);
}

void Drawable::OnActivated() {
    Stage::Get().Add(*this);
}

void Drawable::OnDeactivated() {
    Stage::Get().Remove(*this);
}

void Drawable::OnParentChanged(const Object&, Keep) {
    // A new parent may bring another draw root or SortingGroup, so the cached answer is marked as
    // out of date.
    placeVersion = 0;
}

Rect Drawable::WorldBounds() const {
    return WorldBoundsAt(Owner().WorldMatrix());
}

Rect Drawable::WorldBoundsAt(const Mat4& world) const {
    const Rect local = LocalBounds();
    // Transforming takes absolute extents, which could turn a reversed, empty rectangle into a
    // real one.
    return local.IsEmpty() ? local : Affine(world) * local;
}

Rect Drawable::ScreenBounds() const {
    return ToScreen(WorldBounds());
}

Rect Drawable::ToScreen(const Rect& world) const {
    const Camera* camera = Camera::Main();
    // Below an overlay root, positions are pixels already.
    if (!camera || world.IsEmpty() || Stage::Get().IsInOverlay(*this)) return world;
    return camera->WorldToScreenTransform() * world;
}

}  // namespace engine::inline render
