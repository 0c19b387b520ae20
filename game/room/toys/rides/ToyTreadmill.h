#pragma once

#include "engine/content/Template.h"
#include "game/room/toys/HeldSound.h"
#include "game/room/toys/PuppetToy.h"

namespace game::inline room {

/// A run that every tap speeds up, until one tap too many throws the creature off. A creature that came by itself
/// stands until the first tap. The puppet has an active clip for each of the six speeds.
class ToyTreadmill final : public PuppetToy {
public:
    void Describe(Fields& fields) override;
    void OnTouch(const SharedTouch& touch) override;
    /// A runner leaves only at the end of the belt's clip, once its time is up.
    void BeginRemove() override;

private:
    void BeginEquip(Object& occupant) override;
    void EndEquip() override;
    void EquippedUpdate() override;
    void BeginToyAnimation() override;
    void StopToyAnimation() override;
    void OnClipCompleted() override;
    void SpeedUp();
    void ThrowOff();

    Template smoke;

    bool isRunning = false;
    bool canRemove = false;
    Handle<Object> smokeObj;
    HeldSound preLoop;
};

}  // namespace game::inline room
