#pragma once

#include <vector>

#include "engine/core/Tween.h"
#include "engine/ui/graphics/UIImage.h"
#include "game/creatures/IRoomCharacter.h"
#include "game/frame/input/OrvaTouch.h"

namespace game::inline room {

enum class ItemState { None, Returning, Dragging };

/// Something that the player drags from the HUD onto a creature. It follows the finger, scrolls the room near the
/// screen's edges, and flies back to its slot afterwards.
class ItemBehaviour : public Component, public ITouchable {
public:
    /// Within this many pixels of a side, the room scrolls.
    static constexpr float SCREEN_PADDING = 64;

    void Describe(Fields& fields) override;
    void OnStarted() override;
    void Tick() override;
    void OnAppPause(bool) override { CancelInteraction(); }
    void OnAppFocus(bool focused) override;
    void OnTouch(const SharedTouch& touch) override;

    /// Ends any drag.
    virtual void CancelInteraction();
    /// Stars burst behind it, to say that it is new.
    virtual void PlayAttentionEffect();
    ItemState State() const { return state; }

protected:
    /// When the finger lets go. Whether the item was used up, and so is back in its slot at once.
    virtual bool TryConsume() = 0;
    virtual void DraggingUpdate();

    /// The character under the item whose collider has this tag, or with `checkMindBubble` whose bubble lies there.
    /// Of several, one that can eat comes first.
    IRoomCharacter* TryGetBehaviour(std::string_view tag, bool checkMindBubble) const;
    /// Shows or hides what the item stands on in the HUD.
    void ShowFurniture(bool shown) const;
    /// Makes it grow into its slot from nothing.
    void PopIn();

    Handle<UIImage> img;

private:
    void ReturningUpdate();
    void ScaleTo(float scale);

    std::vector<Handle<Object>> furniture;

    ItemState state = ItemState::None;
    SharedTouch touch;
    Vec2 touchOffset{0};
    /// The anchored position of its slot.
    Vec2 initialPos{0};
    float timer = 0;
    Tween scaling;
};

}  // namespace game::inline room
