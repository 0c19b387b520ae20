/*
 * Sets the global drag threshold once, at creation, from the screen's density.
 */
#include "game/frame/input/DragThreshold.h"

#include "engine/content/Fields.h"
#include "engine/core/Screen.h"
#include "engine/input/Pointers.h"

namespace game::inline frame {

void DragThreshold::Describe(Fields& fields) {
    fields.Optional("referenceDPI", referenceDPI);
    fields.Optional("referencePixelDrag", referencePixelDrag);
}

void DragThreshold::OnCreated() {
    UpdatePixelDrag(Screen::Dpi());
}

void DragThreshold::UpdatePixelDrag(float dpi) const {
    // Scales pixels with density: 8 pixels at 100 dpi become 25.6 at 320 dpi, rounded to 26.
    Pointers::SetDragThreshold(RoundToInt(referencePixelDrag * dpi / referenceDPI));
}

}  // namespace game::inline frame
