/*
 * Applies the depth scale at creation and hands out small depth offsets from a counter shared by
 * all instances.
 */
#include "game/frame/colliders/ScaleByZ.h"

#include "engine/content/Fields.h"

namespace game::inline frame {

namespace {

constexpr float NUDGE = 0.0001f;

struct State {
    int offs = 0;
};

}  // namespace

void ScaleByZ::ResetOffsets() {
    Global<State>().offs = 0;
}

void ScaleByZ::Describe(Fields& fields) {
    fields.Optional("scaleMultiplier", scaleMultiplier);
    fields.Optional("incrementOffset", incrementOffset);
    fields.Optional("updateOnlyOnCreated", updateOnlyOnCreated);
}

void ScaleByZ::OnCreated() {
    Scale();
    if (updateOnlyOnCreated) SetEnabled(false);
}

void ScaleByZ::OnStarted() {
    // The counter rises after use: the first object moves by 0, the second by 0.0001, the third by
    // 0.0002.
    if (incrementOffset) Owner().SetLocalZ(Owner().LocalPosition().z + NUDGE * Global<State>().offs++);
}

}  // namespace game::inline frame
