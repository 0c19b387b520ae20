#pragma once

#include "game/Game.h"

namespace game::inline frame {

/// Makes its object smaller the further back it stands.
class ScaleByZ : public Component {
public:
    static float ScaleAtZ(float z) { return 1 - z / 40; }
    /// Each room starts the nudges of `incrementOffset` afresh.
    static void ResetOffsets();

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnStarted() override;
    void Tick() override { Scale(); }

    void Scale() { Owner().SetLocalScale(scaleMultiplier * ScaleAtZ(Owner().Position().z)); }

    float scaleMultiplier = 1;

private:
    /// Nudges it back at start, so that objects placed at one depth never share it exactly.
    bool incrementOffset = false;
    bool updateOnlyOnCreated = false;
};

}  // namespace game::inline frame
