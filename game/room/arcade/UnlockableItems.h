#pragma once

#include "game/frame/colliders/Collideable.h"
#include "game/frame/input/InteractiveObject.h"
#include "game/frame/input/Touchable.h"

namespace game::inline room {

/// The names are saved.
BOOST_DEFINE_ENUM_CLASS(TunesLockedItemType, IceHockey, CottonCandy, Karaoke, BellSmash)

/// A cover that keeps the first toy below it switched off, and is gone once the save says that it was bought. It sells
/// nothing itself; the arcade's machines use `ArcadeUnlockableToy` instead.
class TunesLockedItem final : public InteractiveObject {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

private:
    void OnClick(Vec3) override {}
    void OnTouchBegin(Vec3) override {}
    void OnTouchEnd(Vec3) override {}

    TunesLockedItemType type = TunesLockedItemType::IceHockey;
};

/// Base of a locked thing that is tapped, and must tell a tap from a finger that scrolls the room.
class UnlockableItem : public Touchable {
public:
    /// In pixels, along either axis.
    static constexpr float SWIPE_DELTA = 30;

    void Describe(Fields& fields) override;

protected:
    /// Calls `OnTouchEnd` once the finger has lifted without a swipe.
    void CheckForTouchEnd();
    bool HasSwipedOnItem(const OrvaTouch& touch) const;

    Handle<Collideable> collideable;
};

}  // namespace game::inline room
