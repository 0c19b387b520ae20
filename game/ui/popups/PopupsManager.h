#pragma once

#include <vector>

#include "game/frame/Singleton.h"
#include "game/ui/popups/PopupController.h"

namespace game::inline economy {
class ShopPopup;
}

namespace game::inline ui {

class GamesPopup;

/// Shows at most one of the popups that lie below its object, over a dim. There is no queue and no stack: what was
/// asked for last is what is seen. Without a manager in the scene, nothing is shown and nothing is found.
class PopupsManager final : public Singleton<PopupsManager> {
public:
    /// Closes the others with their events. Null if the scene has no popup of that kind.
    static PopupController* ShowPopup(Popups kind);

    /// Switches the others off without any event. Null unless the scene's popup of that kind is a `T`.
    template <class T = PopupController>
    static T* TryShowPopup(Popups kind) {
        T* popup = TryGetPopupOfType<T>(kind);
        SwitchTo(popup);
        return popup;
    }

    static PopupController* GetPopup(Popups kind);

    template <class T>
    static T* TryGetPopupOfType(Popups kind) {
        return dynamic_cast<T*>(GetPopup(kind));
    }

    static GamesPopup* Games();
    static ShopPopup* Shop();

    static void CloseActivePopup();
    static bool HasActivePopup();

    static Event<Popups>& OnPopupShow();
    static Event<>& OnPopupHide();

    void Describe(Fields& fields) override;
    void Validate() override;
    void OnCreated() override;
    void OnActivated() override;

    /// The dim starts from clear, and ends at its authored alpha.
    void FadeIn(float time);
    void FadeOut();

private:
    static void SwitchTo(PopupController* popup);
    void Present(PopupController* popup);

    Handle<UIImage> background;

    std::vector<Handle<PopupController>> popups;
    Handle<PopupController> activePopup;
    float initAlpha = 0;
};

}  // namespace game::inline ui
