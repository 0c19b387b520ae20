/*
 * Limits drawing to a rectangle or to an image's shape. Enter returns false before it pushes
 * anything, so a refusal leaves nothing for Leave to undo.
 */
#include "engine/ui/graphics/Masks.h"

#include <stdexcept>

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "engine/ui/graphics/UIImage.h"

namespace engine::inline ui {

void RectClip::Describe(Fields& fields) {
    fields.Optional("padding", padding);
}

bool RectClip::Enter(DrawList& list) {
    const Rect area = Area();
    if (!list.IsVisible(area)) return false;
    list.PushClip(area);
    return true;
}

Rect RectClip::Area() const {
    // The padding comes off in local units, before the transform, so it scales with the object.
    return Affine(Owner().WorldMatrix()) * padding.Shrink(RectOf(*this).LocalRect());
}

void PictureMask::Validate() {
    if (!Owner().GetComponent<UIImage>()) throw std::runtime_error("a PictureMask needs a UIImage beside it");
}

bool PictureMask::Enter(DrawList& list) {
    UIImage* const shape = Owner().GetComponent<UIImage>();
    if (!shape || !list.IsVisible(shape->WorldBounds())) return false;
    list.BeginMask();
    shape->DrawShape(list);
    list.UseMask();
    return true;
}

}  // namespace engine::inline ui
