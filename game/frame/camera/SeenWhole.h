#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Drawable.h"
#include "game/Game.h"

namespace game::inline frame {

/// Something standing in a room that the room's first view shows whole or not at all, and clear of the arrows at the
/// view's sides (`CameraMovement::OpenFramed`): one cut by an edge, or under an arrow, looks like a fault.
class SeenWhole final : public Component {
public:
    void Describe(Fields& fields) override;

    /// All that it draws but what fades, in view or not, with the box that it grows to fill, in world units.
    Rect Bounds() const;

private:
    /// A box about its origin, in its own units, that it fills once what it shows has grown in after the room opened,
    /// as the island's rainbow does: it is seen whole at its largest.
    Vec2 size{0};
    Vec2 offset{0};
    /// Parts that fade to nothing at their rims, as a pool of light does: an edge of the view may cross them unseen.
    std::vector<Handle<Drawable>> fading;
};

}  // namespace game::inline frame
