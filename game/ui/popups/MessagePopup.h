#pragma once

#include <functional>

#include "engine/ui/graphics/UILabel.h"
#include "game/frame/Singleton.h"

namespace game::inline ui {

/// A panel with any text, which stays until its button is pressed.
class MessagePopup final : public Singleton<MessagePopup> {
public:
    /// The scene must have the panel. An earlier `onClose` is replaced.
    static void ShowMessage(std::string_view message, std::function<void()> onClose = {}) {
        Instance()->messageObject->SetActive(true);
        Instance()->messageText->SetText(message);
        Instance()->onClose = std::move(onClose);
    }

    void Describe(Fields& fields) override {
        fields.Required("messageObject", messageObject);
        fields.Required("messageText", messageText);
        fields.Method("Close", [this] { Close(); });
    }

    void Close() {
        messageObject->SetActive(false);
        if (const auto callback = std::exchange(onClose, {})) callback();
    }

private:
    Handle<Object> messageObject;
    Handle<UILabel> messageText;
    std::function<void()> onClose;
};

}  // namespace game::inline ui
