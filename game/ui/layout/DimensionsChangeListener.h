#pragma once

#include "engine/ui/RectTransform.h"
#include "game/frame/Singleton.h"

namespace game::inline ui {

/// On a root canvas that lasts for the whole run: tells everyone when the screen changes shape.
class DimensionsChangeListener final : public PrivateSingleton<DimensionsChangeListener>, public IResizeListener {
public:
    static Event<>& OnDimensionsChanged() { return Global<Events>().changed; }

    void OnCreated() override {
        PrivateSingleton::OnCreated();
        if (IsInstance()) Owner().KeepAcrossScenes();
    }

    void OnResized() override { OnDimensionsChanged().Raise(); }

private:
    struct Events {
        Event<> changed;
    };
};

}  // namespace game::inline ui
