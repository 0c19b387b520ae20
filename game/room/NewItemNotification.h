#pragma once

#include "engine/core/Tween.h"
#include "engine/ui/graphics/UIImage.h"
#include "game/Game.h"

namespace game::inline room {

BOOST_DEFINE_ENUM_CLASS(NotificationType, NewShopItem, NewGame, Key)

enum class NotificationState { Disabled, CanBeEnabled, Enabled };

/// The badge beside a HUD button that pops up with a picture of something new, shrinks away and then rests.
class NewItemNotification final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override { ResetScale(); }
    void Tick() override;

    NotificationType Type() const { return notificationType; }
    NotificationState State() const { return state; }
    bool IsShowing() const { return state == NotificationState::Enabled; }

    void Show(const Picture& picture);
    /// Keeps what it has rested so far.
    void Hide();
    /// Begins a full rest.
    void HidePermanent();

    /// Raised when its rest is over.
    Event<NotificationType> OnCanBeEnabled;

private:
    void ResetScale();
    void ScaleTowards(float target);

    NotificationType notificationType = NotificationType::NewShopItem;
    /// What grows and shrinks.
    Handle<Object> objGroup;
    Handle<UIImage> placeholder;
    float smoothTime = 0.2f;
    float endScale = 1;
    float enabledTime = 10;
    float disabledTime = 60;

    NotificationState state = NotificationState::Disabled;
    float scale = 0;
    float velocity = 0;
    float enabledTimer = 0;
    float disabledTimer = 0;
    Tween pulse;
};

}  // namespace game::inline room
