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

/// Shows the item's picture. With no item its picture is clear, and `idle` (a troupe that dances, say) stands in.
class ShopItemImageDisplay final : public ShopItemDisplay {
public:
    void Describe(Fields& fields) override {
        fields.Required("display", display);
        fields.Optional("idle", idle);
    }

    void Select(const MoveItemData& item) override { Show(item.Icon()); }
    void ResetDisplay() override { Show({}); }

private:
    void Show(Picture picture) {
        display->picture = picture;
        display->color = picture ? Color::White() : Color::Clear();
        if (idle) idle->SetActive(!picture);
    }

    Handle<UIImage> display;
    Handle<Object> idle;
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
