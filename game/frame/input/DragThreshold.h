#pragma once

#include "game/Game.h"

namespace game::inline frame {

/// Makes the distance at which a press becomes a drag the same on every screen.
class DragThreshold final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    void UpdatePixelDrag(float dpi) const;

private:
    int referenceDPI = 100;
    float referencePixelDrag = 8;
};

}  // namespace game::inline frame
