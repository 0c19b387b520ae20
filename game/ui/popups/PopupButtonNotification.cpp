/*
 * Shows or hides a mark according to a saved flag. The other methods all decide through
 * `IsOneTimeNotification`: empty leaves the mark to other code, true means still due, false means
 * already removed.
 */
#include "game/ui/popups/PopupButtonNotification.h"

#include "sdk/core/SavedData.h"

namespace game::inline ui {

void PopupButtonNotification::Describe(Fields& fields) {
    fields.Required("exclamationMark", exclamationMark);
    fields.Optional("key", key);
    fields.Optional("notificationSprite", notificationSprite);
    fields.Method("RemoveOneTimeNotification", [this] { RemoveOneTimeNotification(); });
}

std::optional<bool> PopupButtonNotification::IsOneTimeNotification() const {
    if (key.empty()) return std::nullopt;
    // Only a saved 1 counts as removed.
    return SavedData::GetInt(key) != 1;
}

void PopupButtonNotification::Init() {
    if (const auto show = IsOneTimeNotification()) *show ? exclamationMark->Appear() : exclamationMark->Hide();
}

bool PopupButtonNotification::IsNotified() const {
    return IsOneTimeNotification().value_or(exclamationMark->IsShowing());
}

void PopupButtonNotification::RemoveOneTimeNotification() {
    // Stops without a key as well, so nothing is saved under an empty one.
    if (!IsOneTimeNotification().value_or(false)) return;
    exclamationMark->Hide();
    SavedData::SetInt(key, 1);
}

}  // namespace game::inline ui
