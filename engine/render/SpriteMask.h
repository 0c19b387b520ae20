#pragma once

#include "engine/core/Component.h"
#include "engine/render/DrawList.h"

namespace engine::inline render {

/// An unseen shape that shows or hides the drawables whose `maskInteraction` asks for it.
class SpriteMask final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnActivated() override;
    void OnDeactivated() override;

    void Draw(DrawList& list) const;

    /// The shape is where this is at least half opaque. Without one it is a rectangle of `size` about the object.
    Picture picture;
    Vec2 size{1, 1};
};

}  // namespace engine::inline render
