#pragma once

#include <vector>
#include "game/frame/Singleton.h"
#include "game/room/NewItemNotification.h"

namespace game::inline frame {

/// Decides when the badges on the HUD's shop and games buttons show, and with which picture.
class RoomNotificationsManager final : public PrivateSingleton<RoomNotificationsManager> {
public:
    /// Shows one badge that has something to tell, unless one is showing already.
    static void TryShowNotifications();
    static void TryHideNotifications();

    void Describe(Fields& fields) override;
    void OnActivated() override;

private:
    /// Logs an error if the room has no such badge.
    NewItemNotification* Find(NotificationType type) const;
    /// Empty when there is nothing new of that type.
    static Picture PictureFor(NotificationType type);
    bool TryShow(NotificationType type);
    void TryShowAny();
    void TryHide(NotificationType type);

    std::vector<Handle<NewItemNotification>> notifications;
};

}  // namespace game::inline frame
