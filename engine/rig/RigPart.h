#pragma once

#include "engine/render/Drawable.h"

namespace engine::inline rig {

class Rig;

/// Draws a stretch of the nearest rig above it, from one slot up to the next part, at its own depth and sorting
/// order: so a bather can sit between the back and the front of a tub. The rig draws what lies behind its first part.
/// Only the depth of this object counts; the stretch stays where the rig has it, in the rig's colour.
class RigPart final : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Validate() override;
    void OnActivated() override;
    void OnDeactivated() override;

    void Draw(DrawList& list) override;
    Rect LocalBounds() const override;
    Rect WorldBounds() const override;

    void SetFirstSlot(std::string name);
    const std::string& FirstSlot() const { return firstSlot; }

private:
    void Attach();
    void Detach();

    std::string firstSlot;
    Handle<Rig> source;
    int slot = -1;
};

}  // namespace engine::inline rig
