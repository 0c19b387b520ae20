#pragma once

#include "engine/content/Actions.h"
#include "engine/input/PointerEvent.h"
#include "engine/rig/Animator.h"
#include "game/Game.h"

namespace game::inline room {

BOOST_DEFINE_ENUM_CLASS(BounceAnimType, BottomPivot, BottomPivotSmall, TopPivot)

/// A decoration that plays the animator's clip of its bounce type when tapped.
class ObjectBounce final : public Component, public IPointerClickHandler {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnDeactivated() override { isPlaying = false; }
    void OnPointerClick(const PointerEvent& event) override;

private:
    void Finish();

    Handle<Animator> animator;
    BounceAnimType bounceType = BounceAnimType::BottomPivot;
    /// With `useShadow`, shown for the length of a bounce.
    Handle<Object> shadow;
    bool useShadow = false;
    Actions bounceStartEvent, bounceFinishEvent;

    bool isPlaying = false;
};

}  // namespace game::inline room
