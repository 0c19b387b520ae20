/*
 * Works out the world rectangle an object takes up from what it and its children draw, leaving out
 * the listed fading parts and adding an optional box of its own.
 */
#include "game/frame/camera/SeenWhole.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/render/Affine.h"
#include "engine/render/Drawable.h"

namespace game::inline frame {

void SeenWhole::Describe(Fields& fields) {
    fields.Optional("size", size);
    fields.Optional("offset", offset);
    fields.Optional("fading", fading);
}

Rect SeenWhole::Bounds() const {
    Rect drawn = Rect::Nothing();
    for (const Drawable* part : Owner().GetComponentsInChildren<Drawable>())
        if (std::ranges::find(fading, part, &Handle<Drawable>::Get) == fading.end())
            drawn = drawn.Union(part->WorldBounds());
    // A zero size means that no box was given, so the offset alone stretches nothing.
    if (size == Vec2(0)) return drawn;
    return drawn.Union(Affine(Owner().WorldMatrix()) * Rect::Around(offset, size));
}

}  // namespace game::inline frame
