/*
 * Holds three independent pieces of scenery: a sun that changes colour with the creature's height,
 * an item that drifts at constant speed, and a one-time adjustment of camera and ground for 4:3
 * screens.
 */
#include "game/minigames/jumper/scenery/JumperScenery.h"

#include "engine/core/Time.h"

namespace game::inline minigames {

void JumperSun::Describe(Fields& fields) {
    fields.Required("jumperToFollow", jumperToFollow);
    fields.Required("targetDiff", targetDiff);
    fields.Required("sr", sr);
    fields.Required("targetColor", targetColor);
}

void JumperSun::Tick() {
    const float above = jumperToFollow->Position().y - Owner().Position().y;
    // Lets the value only rise. With a `targetDiff` of 10, a creature 4 above gives 0.4, and
    // dropping back to 2 leaves the colour as it is. Below the sun the ratio is negative and
    // nothing changes.
    if (above / targetDiff <= gradientValue) return;
    gradientValue = Clamp01(above / targetDiff);
    sr->color = targetColor.Evaluate(gradientValue);
}

void JumperFlyingItem::Tick() {
    Owner().SetLocalPosition(Owner().LocalPosition() + speed * Time::Delta());
}

void JumperFlyingItem::OnDeactivated() {
    // Empty if the item is switched off before it has started; then it has not drifted and needs
    // no reset.
    if (initPos) Owner().SetLocalPosition(*initPos);
}

void JumperCamera::Describe(Fields& fields) {
    fields.Required("mainCam", mainCam);
    fields.Optional("camSize", camSize);
    fields.Required("groundObj", groundObj);
    fields.Optional("yAdjust", yAdjust);
    fields.Optional("groundScaleAdjust", groundScaleAdjust);
}

void JumperCamera::OnCreated() {
    if (!Approximately(mainCam->Aspect(), 4.f / 3)) return;
    mainCam->orthographicSize = camSize;
    groundObj->Translate({0, yAdjust, 0});
    const Vec3 scale = groundObj->LocalScale();
    // The height is replaced, not multiplied, while the width and depth keep their scale.
    groundObj->SetLocalScale({scale.x, groundScaleAdjust, scale.z});
}

}  // namespace game::inline minigames
