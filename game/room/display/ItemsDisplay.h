#pragma once

#include <string>
#include <vector>

#include "game/Game.h"

namespace game::inline room {

/// The toys of a room in the order in which they are given, and which of them the player has. A toy's "level" is its
/// index in that order.
class ItemsDisplayBase : public Component {
public:
    /// A gift box stands this far in front of its place.
    static constexpr Vec3 GIFT_OFFSET{0, 0, -0.2f};

    /// The key under which a level is saved as unlocked.
    static std::string UnlockKey(int level);
    /// Where the gift box of this place stands: just in front of its child "GiftPos", or else of the place itself.
    static Vec3 GiftPosition(const Object& place);

    void Describe(Fields& fields) override;
    void Validate() override;

    virtual void Init();
    void HideAll();
    /// Shows every toy that is unlocked.
    void DisplayItems();
    /// A toy is made once, however often it is shown.
    void ShowItem(int index);
    void UnlockItem(int level);
    virtual void UnlockAllToys();

    /// The place of the toy that a gift of this level carries: the first from that level on that is locked, if any.
    Object* GetDisplayItemByLevel(int level) const;
    Object* GiveNextInLine(int level) const { return GetDisplayItemByLevel(level + 1); }
    /// The number of toys if it is no toy's place.
    int GetToyGiftIndexByItem(const Object& place) const;
    /// The least and greatest x of what is shown, and of 0.
    virtual Vec2 GetMinMax() const;

    /// Shows every toy, whatever is saved.
    bool unlockAll = false;

private:
    struct Item {
        void Describe(Fields& fields);

        /// The toy's place; active while the toy is shown.
        Handle<Object> sceneObject;
        /// Its template in "Toys/".
        std::string itemName;
        bool loaded = false;
    };

    std::vector<Item> items;
};

/// The main room's display.
class ItemsDisplayMainRoom final : public ItemsDisplayBase {};

}  // namespace game::inline room
