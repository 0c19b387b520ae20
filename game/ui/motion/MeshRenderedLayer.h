#pragma once

#include "engine/render/Drawable.h"
#include "game/Game.h"

namespace game::inline ui {

/// Sets the sorting order of the drawable beside it at the start.
class MeshRenderedLayer final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("orderInLayer", orderInLayer); }
    void OnStarted() override { Owner().RequireComponent<Drawable>().sortingOrder = orderInLayer; }

private:
    int orderInLayer = 0;
};

}  // namespace game::inline ui
