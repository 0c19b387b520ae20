#include "game/frame/rooms/RoomUIManager.h"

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

std::vector<Rect> RoomUIManager::ButtonRects() const {
    std::vector<Rect> rects;
    for (const Object* child : UiButtonsParent().Children()) {
        const auto* rect = child->IsActive() ? child->GetComponent<RectTransform>() : nullptr;
        // What stretches over the screen, as the care items' layer, is no button.
        if (rect && rect->AnchorMin() == rect->AnchorMax()) rects.push_back(rect->ScreenRect());
    }
    return rects;
}

void RoomUIManager::Hide(float hideTime) {
    isHidden = true;
    Tween::CancelAll(UiButtonsParent());
    if (hideTime == 0) return UiButtonsParent().SetActive(false);
    uiCanvasGroup->alpha = 1;
    Tween::Alpha(*uiCanvasGroup, 0, hideTime).OnComplete([this] { UiButtonsParent().SetActive(false); });
}

void RoomUIManager::Show(float showTime) {
    if (!isHidden) return;
    isHidden = false;
    Tween::CancelAll(UiButtonsParent());
    UiButtonsParent().SetActive(true);
    uiCanvasGroup->alpha = showTime == 0 ? 1 : 0;
    if (showTime != 0) Tween::Alpha(*uiCanvasGroup, 1, showTime);
}

void RoomUIManager::ActivateMilkBottle() {
    if (AnimalController::HatchedNewbornsCount() == 0) return uiMilkBottle->Hide();
    uiMilkBottle->ShowWithDelay();
}

void RoomUIManager::ActivateFoodBox() {
    uiFoodBox->SetAvailable(AnimalController::TotalAnimalCount() > 0);
}

void RoomUIManager::SetTutorialMode(bool on) {
    if (coinsBar) coinsBar->ChangeInteractivity(!on);
    if (tunesBar) tunesBar->ChangeInteractivity(!on);
    gamesBtn->interactable = !on;
    backBtn->interactable = !on;
    for (Object* object : objsToDisable) {
        if (object) object->SetActive(!on);
    }
}

}  // namespace game::inline frame
