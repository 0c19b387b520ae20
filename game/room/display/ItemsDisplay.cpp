/*
 * Shows the unlocked toys of a room and saves which levels are unlocked. Each level has its own
 * key in the saved data, and DisplayItems reads these keys and passes the unlocked levels to
 * ShowItem, which creates a toy on its first showing and activates its place. Gifts use the same
 * keys to find the next locked place.
 */
#include "game/room/display/ItemsDisplay.h"

#include <fmt/format.h>

#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "sdk/core/SavedData.h"

namespace game::inline room {

namespace {

std::string TemplatePath(const std::string& itemName) {
    return "Toys/" + itemName;
}

bool TemplateExists(const std::string& itemName) {
    return Content::Exists(TemplatePath(itemName) + ".template.yaml");
}

bool IsUnlocked(int level) {
    return SavedData::GetInt(ItemsDisplayBase::UnlockKey(level)) == 1;
}

}  // namespace

std::string ItemsDisplayBase::UnlockKey(int level) {
    return fmt::format("SortedItemUnlocked{}", level);
}

// The marker is optional; without it the offset is applied to the place itself.
Vec3 ItemsDisplayBase::GiftPosition(const Object& place) {
    const Object* const marker = place.FindChild("GiftPos");
    return (marker ? *marker : place).Position() + GIFT_OFFSET;
}

void ItemsDisplayBase::Item::Describe(Fields& fields) {
    fields.Required("sceneObject", sceneObject);
    fields.Required("itemName", itemName);
}

void ItemsDisplayBase::Describe(Fields& fields) {
    fields.Required("items", items);
    fields.Optional("unlockAll", unlockAll);
}

// Rejects content that names a missing template before ShowItem has to load it.
void ItemsDisplayBase::Validate() {
    for (const Item& item : items) {
        if (!TemplateExists(item.itemName)) throw ContentError(fmt::format("there is no toy '{}'", item.itemName));
    }
}

void ItemsDisplayBase::Init() {
    // DisplayItems activates places but does not hide any, so they are all cleared first.
    HideAll();
    DisplayItems();
}

void ItemsDisplayBase::HideAll() {
    for (const Item& item : items) item.sceneObject->SetActive(false);
}

void ItemsDisplayBase::DisplayItems() {
    for (int level = 0; level < std::ssize(items); ++level) {
        if (unlockAll || IsUnlocked(level)) ShowItem(level);
    }
}

void ItemsDisplayBase::ShowItem(int index) {
    if (index < 0 || index >= std::ssize(items)) return Log::Error("Wrong item index");
    Item& item = items[index];
    if (!item.loaded) {
        if (!TemplateExists(item.itemName)) return Log::Error("Object not found {}", item.itemName);
        Instantiate(Template::Load(TemplatePath(item.itemName)), item.sceneObject->Position());
        // Set after the toy is made, so a later call just activates the place and no second copy
        // appears.
        item.loaded = true;
    }
    item.sceneObject->SetActive(true);
}

void ItemsDisplayBase::UnlockItem(int level) {
    // Saved first, because DisplayItems decides from the saved value.
    SavedData::SetInt(UnlockKey(level), 1);
    DisplayItems();
}

void ItemsDisplayBase::UnlockAllToys() {
    for (int level = 0; level < std::ssize(items); ++level) UnlockItem(level);
}

// Goes by the saved keys and ignores unlockAll. With levels 0, 1 and 3 unlocked, a request for
// level 1 gives the place of level 2. A negative level, or one with no locked toy from there on,
// gives null.
Object* ItemsDisplayBase::GetDisplayItemByLevel(int level) const {
    for (; level >= 0 && level < std::ssize(items); ++level) {
        if (!IsUnlocked(level)) return items[level].sceneObject.Get();
    }
    return nullptr;
}

int ItemsDisplayBase::GetToyGiftIndexByItem(const Object& place) const {
    const auto found = std::ranges::find_if(items, [&](const Item& item) { return item.sceneObject == &place; });
    return static_cast<int>(found - items.begin());
}

Vec2 ItemsDisplayBase::GetMinMax() const {
    // Starting from 0 keeps the origin in the span: active places at x = 3 and x = 7 give 0 to 7.
    Vec2 span(0);
    for (const Item& item : items) {
        const float x = item.sceneObject->Position().x;
        if (item.sceneObject->IsActiveSelf()) span = {std::min(span.x, x), std::max(span.y, x)};
    }
    return span;
}

}  // namespace game::inline room
