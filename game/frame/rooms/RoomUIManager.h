#pragma once

#include <optional>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "game/frame/Singleton.h"

namespace game::inline economy {
class CoinsBar;
class TunesBar;
}  // namespace game::inline economy

namespace game::inline room {
class ItemFoodBox;
class ItemMilkBottle;
}  // namespace game::inline room

namespace game::inline frame {

/// A room's HUD: its counters, its three buttons and the care items.
class RoomUIManager final : public Singleton<RoomUIManager> {
public:
    void Describe(Fields& fields) override;

    Event<>& OnShopButtonClick() const { return shopBtn->OnClick; }
    Event<>& OnGamesButtonClick() const { return gamesBtn->OnClick; }
    Event<>& OnBackButtonClick() const { return backBtn->OnClick; }
    Object& UiButtonsParent() const { return uiCanvasGroup->Owner(); }

    void Hide(float hideTime);
    /// Does nothing unless the HUD is hidden.
    void Show(float showTime);
    /// Switches the whole HUD off or on, for developers.
    void ToggleUI() { Owner().SetActive(!Owner().IsActiveSelf()); }

    /// In tutorial mode only the shop button can be used.
    void EnableTutorialMode() { SetTutorialMode(true); }
    void DisableTutorialMode() { SetTutorialMode(false); }

    /// The bottle is offered while the room has a newborn, and the food while it has an adult.
    void ActivateMilkBottle();
    void ActivateFoodBox();
    Handle<ItemFoodBox> FoodBox() const { return uiFoodBox; }
    /// Ends any drag of a care item.
    void ResetDraggableItems() const { OnResetDraggableItems.Raise(); }
    void SetDraggablesVisibility(bool enabled) { draggables->SetActive(enabled); }
    /// The screen rectangles of the buttons and counters in sight. They are measured anew only once one of them has
    /// moved, been resized or rescaled (as by the screen), or been shown or hidden.
    const std::vector<Rect>& ButtonRects();
    /// For what stands in the world and must keep `gap` screen pixels off the HUD: the least sideways move, in pixels
    /// and within `reach` either way, that takes `bounds` clear of every button and counter; none if no such move.
    std::optional<float> ClearShift(const Rect& bounds, float reach, float gap);

    /// The care items listen to this, and go back to their places.
    Event<> OnResetDraggableItems;
    Handle<TunesBar> tunesBar;

private:
    /// What ButtonRects() were measured from, one for each of the HUD's children in order: the child, its
    /// ScreenVersion() and whether it was in sight.
    struct Measure {
        const Object* child = nullptr;
        uint64_t version = 0;
        bool shown = false;
        bool operator==(const Measure&) const = default;
    };

    void SetTutorialMode(bool on);
    bool ButtonsChanged() const;
    static Measure MeasureOf(const Object& child);

    Handle<CanvasGroup> uiCanvasGroup;
    Handle<CoinsBar> coinsBar;
    Handle<Button> shopBtn;
    Handle<Button> gamesBtn;
    Handle<Button> backBtn;
    Handle<Object> draggables;
    Handle<ItemMilkBottle> uiMilkBottle;
    Handle<ItemFoodBox> uiFoodBox;
    /// What tutorial mode hides.
    std::vector<Handle<Object>> objsToDisable;
    bool isHidden = false;

    std::vector<Rect> buttonRects;
    std::vector<Measure> measuredFrom;
};

}  // namespace game::inline frame
