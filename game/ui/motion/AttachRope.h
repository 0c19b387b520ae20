/*
 * Finds the LineRenderer on its own object at start, then gives it two end points in each
 * LateTick.
 */
#pragma once

#include "engine/render/effects/LineRenderer.h"
#include "game/Game.h"

namespace game::inline ui {

/// Stretches the line beside it between two objects.
class AttachRope final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("point1", point1);
        fields.Required("point2", point2);
    }

    void OnStarted() override { line = Owner().RequireComponent<LineRenderer>(); }
    // Positions are read anew each time, so the line follows moving objects.
    void LateTick() override { line->points = {point1->Position(), point2->Position()}; }

private:
    Handle<Object> point1, point2;
    Handle<LineRenderer> line;
};

}  // namespace game::inline ui
