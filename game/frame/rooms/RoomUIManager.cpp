/*
 * Fades the HUD in and out, locks parts of it for the tutorial, and tells things in the world
 * where its buttons are. ClearShift() works on ButtonRects(), which keeps its rectangles until
 * ButtonsChanged() finds the children different from the last measurement. Hide() and Show() share
 * the canvas group's alpha and isHidden, and each first cancels the fade that may still be
 * running.
 */
#include "game/frame/rooms/RoomUIManager.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Fields.h"
#include "engine/core/Tween.h"
#include "game/creatures/roster/AnimalController.h"
#include "game/economy/coins/CoinsBar.h"
#include "game/economy/tunes/TunesBar.h"
#include "game/room/care/ItemFoodBox.h"
#include "game/room/care/ItemMilkBottle.h"

namespace game::inline frame {

void RoomUIManager::Describe(Fields& fields) {
    fields.Required("uiCanvasGroup", uiCanvasGroup);
    fields.Optional("coinsBar", coinsBar);
    fields.Optional("tunesBar", tunesBar);
    fields.Required("shopBtn", shopBtn);
    fields.Required("gamesBtn", gamesBtn);
    fields.Required("backBtn", backBtn);
    fields.Required("draggables", draggables);
    fields.Required("uiMilkBottle", uiMilkBottle);
    fields.Required("uiFoodBox", uiFoodBox);
    fields.Optional("objsToDisable", objsToDisable);
}

bool RoomUIManager::ButtonsChanged() const {
    const std::vector<Object*>& children = UiButtonsParent().Children();
    // Children are compared by their place in the list, so a mere change of order also causes a
    // new measurement.
    if (children.size() != measuredFrom.size()) return true;
    for (size_t i = 0; i < children.size(); ++i) {
        if (MeasureOf(*children[i]) != measuredFrom[i]) return true;
    }
    return false;
}

RoomUIManager::Measure RoomUIManager::MeasureOf(const Object& child) {
    const auto* rect = child.GetComponent<RectTransform>();
    // A child without a RectTransform has version 0 for good, so only its identity and visibility
    // can mark it as changed.
    return {.child = &child, .version = rect ? rect->ScreenVersion() : 0, .shown = child.IsActive()};
}

const std::vector<Rect>& RoomUIManager::ButtonRects() {
    if (!ButtonsChanged()) return buttonRects;
    measuredFrom.clear();
    buttonRects.clear();
    for (const Object* child : UiButtonsParent().Children()) {
        // Hidden children are recorded too, though they give no rectangle. Otherwise the counts
        // would differ and every call would measure again.
        measuredFrom.push_back(MeasureOf(*child));
        const auto* rect = child->IsActive() ? child->GetComponent<RectTransform>() : nullptr;
        // What stretches over the screen, as the care items' layer, is no button.
        if (rect && rect->AnchorMin() == rect->AnchorMax()) buttonRects.push_back(rect->ScreenRect());
    }
    return buttonRects;
}

// The least move that clears an obstacle ends right beside one, so it is enough to try no move and
// the places just left and right of each rectangle.
std::optional<float> RoomUIManager::ClearShift(const Rect& bounds, float reach, float gap) {
    const std::vector<Rect>& hud = ButtonRects();
    const auto clearAt = [&](float shift) {
        const Rect moved{bounds.min + Vec2(shift - gap, -gap), bounds.max + Vec2(shift + gap, gap)};
        return std::ranges::none_of(hud, [&](const Rect& rect) { return moved.Overlaps(rect); });
    };
    std::optional<float> best;
    const auto consider = [&](float shift) {
        // The overlap test comes last, as it goes through the whole HUD. On a tie the earlier
        // candidate stays, so left wins over right for the same rectangle.
        if (std::abs(shift) <= reach && (!best || std::abs(shift) < std::abs(*best)) && clearAt(shift)) best = shift;
    };
    consider(0);
    // With a gap of 10, bounds from x 90 to 130 and a button from 100 to 200, the candidates are
    // -41 and 121.
    for (const Rect& rect : hud) {
        // A pixel more, as rectangles that only touch overlap.
        consider(rect.min.x - gap - 1 - bounds.max.x);
        consider(rect.max.x + gap + 1 - bounds.min.x);
    }
    return best;
}

void RoomUIManager::Hide(float hideTime) {
    isHidden = true;
    Tween::CancelAll(UiButtonsParent());
    // At once means no tween, and alpha stays as it was, since Show() sets its own starting value.
    if (hideTime == 0) return UiButtonsParent().SetActive(false);
    uiCanvasGroup->alpha = 1;
    Tween::Alpha(*uiCanvasGroup, 0, hideTime).OnComplete([this] { UiButtonsParent().SetActive(false); });
}

void RoomUIManager::Show(float showTime) {
    if (!isHidden) return;
    isHidden = false;
    Tween::CancelAll(UiButtonsParent());
    UiButtonsParent().SetActive(true);
    // The fade starts from 0 even if a Hide() was cut short halfway.
    uiCanvasGroup->alpha = showTime == 0 ? 1 : 0;
    if (showTime != 0) Tween::Alpha(*uiCanvasGroup, 1, showTime);
}

void RoomUIManager::ActivateMilkBottle() {
    if (AnimalController::HatchedNewbornsCount() == 0) return uiMilkBottle->Hide();
    uiMilkBottle->ShowWithDelay();
}

void RoomUIManager::ActivateFoodBox() {
    // World calls this on every tick in the room, so the box follows the number of animals without
    // being told of changes.
    uiFoodBox->SetAvailable(AnimalController::TotalAnimalCount() > 0);
}

void RoomUIManager::SetTutorialMode(bool on) {
    if (coinsBar) coinsBar->ChangeInteractivity(!on);
    if (tunesBar) tunesBar->ChangeInteractivity(!on);
    gamesBtn->interactable = !on;
    backBtn->interactable = !on;
    for (Object* object : objsToDisable) {
        // Leaving tutorial mode switches each of these on, whatever its state was before.
        if (object) object->SetActive(!on);
    }
}

}  // namespace game::inline frame
