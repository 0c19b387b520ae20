/*
 * Chooses between two stored placements for a rectangle and writes the chosen one to it.
 * Activation subscribes UpdateRect to screen changes and, if a neighbour is named, to neighbour
 * arrivals, then runs it once. UpdateRect compares the aspect and neighbour state kept by the last
 * Apply with the present ones, and calls Apply only if one differs.
 */
#include "game/ui/layout/UIAspectListener.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "game/ui/layout/DimensionsChangeListener.h"

namespace game::inline ui {

void UIElementSettings::Describe(Fields& fields) {
    fields.Optional("position", position);
    fields.Optional("size", size);
    fields.Optional("anchorMin", anchorMin);
    fields.Optional("anchorMax", anchorMax);
    fields.Optional("top", top);
    fields.Optional("bottom", bottom);
    fields.Optional("left", left);
    fields.Optional("right", right);
}

void UIElementSettings::ApplyTo(RectTransform& rect) const {
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetSize(size);
    // Runs after the anchors and size are set, because a left or right of 0 reads back the edge
    // that they produced. Top and bottom are written even when 0.
    rect.SetOffsets({left != 0 ? left : rect.OffsetMin().x, bottom}, {right != 0 ? right : rect.OffsetMax().x, top});
    rect.SetAnchoredPosition(position);
}

void UIAspectListener::Describe(Fields& fields) {
    fields.Optional("rectTransform", rectTransform);
    fields.Optional("targetAspect", targetAspect);
    fields.Optional("followCamera", followCamera);
    fields.Required("targetSettings", targetSettings);
    fields.Required("minAspectSettings", minAspectSettings);
    fields.Optional("makesRoomFor", makesRoomFor);
}

void UIAspectListener::Validate() {
    if (followCamera && targetAspect != SIXTEEN_NINE)
        throw std::invalid_argument("a listener that follows the camera takes no targetAspect");
}

void UIAspectListener::OnActivated() {
    ListenWhileActive(DimensionsChangeListener::OnDimensionsChanged(), [this] { UpdateRect(); });
    if (!makesRoomFor.empty()) ListenWhileActive(OnNeighboursChanged(), [this] { UpdateRect(); });
    UpdateRect();
}

void UIAspectListener::UpdateRect() {
    if (aspect != Screen::Aspect() || hadNeighbour != HasNeighbour()) Apply();
}

void UIAspectListener::Apply() {
    if (!rectTransform) return;
    // Stored before the choice below, because IsNarrow compares this copy and not the screen's own
    // value.
    aspect = Screen::Aspect();
    hadNeighbour = HasNeighbour();
    (IsNarrow() && hadNeighbour ? minAspectSettings : targetSettings).ApplyTo(*rectTransform);
}

bool UIAspectListener::IsNarrow() const {
    if (!followCamera) return aspect < targetAspect;
    const Handle<Camera> camera = Camera::Main();
    // Without a main camera, the screen counts as wide.
    return camera && camera->SeesMoreAbove();
}

bool UIAspectListener::HasNeighbour() const {
    // With no name set this is true, so narrowness alone decides.
    return makesRoomFor.empty() || Object::Find(makesRoomFor);
}

}  // namespace game::inline ui
