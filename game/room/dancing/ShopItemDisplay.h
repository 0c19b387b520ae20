#pragma once

#include "engine/ui/graphics/UIImage.h"
#include "game/creatures/animation/ui/AnimatedRigUI.h"
#include "game/room/dancing/MoveItemData.h"

namespace game::inline room {

/// The preview beside a dance tab's rows. It shows no item when the tab opens.
class ShopItemDisplay : public Component {
public:
    void OnActivated() override { ResetDisplay(); }

    virtual void Select(const MoveItemData& item) = 0;
    virtual void ResetDisplay() = 0;
};

/// Shows the item's picture, or else the one that it was made with.
class ShopItemImageDisplay final : public ShopItemDisplay {
public:
    void Describe(Fields& fields) override { fields.Required("display", display); }
    void OnCreated() override { placeholder = display->picture; }

    void Select(const MoveItemData& item) override { display->picture = item.Icon(); }
    void ResetDisplay() override { display->picture = placeholder; }

private:
    Handle<UIImage> display;
    Picture placeholder;
};

/// Has a creature dance the move, or else stand and wait.
class ShopItemAnimationDisplay final : public ShopItemDisplay {
public:
    void Describe(Fields& fields) override { fields.Required("anims", anims); }

    void Select(const MoveItemData& item) override { anims->PlayAnimation(item.Index(), Playback::Loop); }
    void ResetDisplay() override { anims->PlayAnimation(VivletAnimation::BodyIdle01, Playback::Loop, 0); }

private:
    Handle<UnicornMoveAnimationsUI> anims;
};

}  // namespace game::inline room
