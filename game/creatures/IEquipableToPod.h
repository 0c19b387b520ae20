#pragma once

#include "game/Game.h"

namespace game::inline creatures {

class MachinePod;

/// What the pod of a machine or of the dance floor can hold: a creature or the fairy.
class IEquipableToPod {
public:
    virtual ~IEquipableToPod() = default;

    virtual void PutInsidePod(MachinePod& pod) = 0;
    virtual void RemoveFromPod() = 0;
    virtual bool IsInPod() const = 0;
};

}  // namespace game::inline creatures
