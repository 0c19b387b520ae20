#pragma once

#include "engine/content/Template.h"
#include "engine/core/Curve.h"
#include "game/room/toys/PuppetToy.h"

namespace game::inline room {

/// Blows a bubble round its creature, which floats off at the puppet's event "bubbleUp". The bubble pops at the end of
/// its flight or after enough taps, and drops the creature where it is.
class ToyBubbleMachine final : public PuppetToy {
public:
    void Describe(Fields& fields) override;
    void Validate() override;
    void OnTouch(const SharedTouch& touch) override;
    /// Nobody jumps out of a bubble.
    void BeginRemove() override {}
    void EndRemove() override;

private:
    void BeginEquip(Object& occupant) override;
    void EndEquip() override;
    void EquippedUpdate() override;
    void OnClipEvent(std::string_view name) override;
    Task Blow();

    Template bubbleObject, bubbleEffect;
    float flyingTime = 0;
    /// The height of a flight over 0..1, as a share of `height`.
    std::vector<Curve> flyingCurves;
    float height = 0, length = 0;
    /// How far a flight goes in depth.
    float zPos = 0;
    int popCount = 0;

    Handle<Object> bubble;
    TaskHandle blowing;
    int popCounter = 0;
    /// Where the seat rests, in its parent's space.
    Vec3 seatRest{0};

    struct Flight {
        Vec3 start;
        const Curve* curve;
        float dir;
        float time = 0;
    };
    std::optional<Flight> flight;
};

}  // namespace game::inline room
