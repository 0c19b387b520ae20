/*
 * Offers two kinds of locked item: a cover that looks at the save once, on creation, and a base
 * that turns a finished touch into a tap.
 */
#include "game/room/arcade/UnlockableItems.h"

#include <fmt/format.h>
#include "engine/physics/Physics2D.h"
#include "game/room/toys/ToyBase.h"
#include "sdk/core/SavedData.h"

namespace game::inline room {

void TunesLockedItem::Describe(Fields& fields) {
    InteractiveObject::Describe(fields);
    fields.Required("type", type);
}

void TunesLockedItem::OnCreated() {
    // The key is U and the type's name, such as UKaraoke, so renaming an enumerator would lose
    // track of a saved purchase.
    if (SavedData::GetInt(fmt::format("U{}", EnumName(type))) == 1) return Owner().Destroy();
    if (auto* const toy = Owner().GetComponentInChildren<ToyBase>()) toy->SetEnabled(false);
}

void UnlockableItem::Describe(Fields& fields) {
    fields.Optional("collideable", collideable);
}

void UnlockableItem::CheckForTouchEnd() {
    if (activeTouch && activeTouch->HasEnded() && collideable && !HasSwipedOnItem(*activeTouch)) OnTouchEnd();
}

bool UnlockableItem::HasSwipedOnItem(const OrvaTouch& touch) const {
    const Collider2D* const under = Physics2D::OverlapPoint(touch.pos);
    const Vec2 moved = glm::abs(touch.screenPos - firstTouchPos);
    // The longer axis decides: a move of 20 by 25 pixels is still a tap, though it is 32 long.
    // Lifting off the item, or over another object, counts as a swipe too.
    return !under || &under->Owner() != &Owner() || std::max(moved.x, moved.y) > SWIPE_DELTA;
}

}  // namespace game::inline room
