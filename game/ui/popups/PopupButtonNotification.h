#pragma once

#include <optional>
#include <string>

#include "engine/render/Picture.h"
#include "game/ui/hints/ExclamationMark.h"

namespace game::inline ui {

/// The mark on a popup's tab or button. With a `key` it shows until it is removed once, ever.
class PopupButtonNotification final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Whether a one-time mark is still due; empty without a key.
    std::optional<bool> IsOneTimeNotification() const;
    void Init();
    bool IsNotified() const;
    void RemoveOneTimeNotification();

    const Picture& NotificationSprite() const { return notificationSprite; }

    Handle<ExclamationMark> exclamationMark;

private:
    std::string key;
    Picture notificationSprite;
};

}  // namespace game::inline ui
