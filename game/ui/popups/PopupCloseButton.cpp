#include "game/ui/popups/PopupCloseButton.h"

#include <limits>

#include "engine/ui/RectTransform.h"
#include "game/frame/rooms/BaseRoomController.h"
#include "game/frame/rooms/RoomUIManager.h"

namespace game::inline ui {

void PopupCloseButton::Describe(Fields& fields) {
    fields.Optional("gap", gap);
}

void PopupCloseButton::OnStarted() {
    corner = RectOf(*this).AnchoredPosition();
    // What the popup's own template adds after the frame would otherwise be drawn over it, once it has moved down.
    Owner().SetSiblingIndex(std::numeric_limits<int>::max());
}

void PopupCloseButton::LateTick() {
    RectTransform& rect = RectOf(*this);
    const Vec2 place = corner - Vec2(0, DropBelowTheHud());
    if (rect.AnchoredPosition() != place) rect.SetAnchoredPosition(place);
}

float PopupCloseButton::DropBelowTheHud() const {
    const Handle<RoomUIManager> hud = BaseRoomController::UiManager();
    const Object* popup = Owner().Parent();
    if (!hud || !popup || !popup->Parent()) return 0;
    // Measured on the screen as the popup will stand once it has scaled in: at its own size, about its place.
    const float scale = popup->Parent()->WorldScale().y;
    if (scale <= 0) return 0;

    const RectTransform& rect = RectOf(*this);
    const Vec2 pivot(popup->Position());
    const Vec2 atCorner = Vec2(Owner().LocalPosition()) + corner - rect.AnchoredPosition();
    Rect button{pivot + (atCorner + rect.LocalRect().min) * scale, pivot + (atCorner + rect.LocalRect().max) * scale};

    const float margin = gap * scale;
    float drop = 0;
    // Each move is downwards and takes it below one more button, so this ends.
    for (bool moved = true; moved;) {
        moved = false;
        for (const Rect& other : hud->ButtonRects()) {
            const Rect common = button.Intersection(other.Grown(Vec2(margin)));
            if (common.Width() <= 0 || common.Height() <= 0) continue;
            const float down = button.max.y - (other.min.y - margin);
            button.min.y -= down;
            button.max.y -= down;
            drop += down / scale;
            moved = true;
        }
    }
    return drop;
}

}  // namespace game::inline ui
