#pragma once

#include <functional>
#include "engine/ui/graphics/UIImage.h"
#include "game/frame/Singleton.h"

namespace game::inline ui {

/// The cover that hides every scene change. A scene opens covered. A fade that is started during another takes over
/// from the present alpha, and the other's callback is dropped.
class FadeController final : public Singleton<FadeController> {
public:
    /// In alpha a second: the speed of every scene's start and end.
    static constexpr float SCENE_SPEED = 2;

    /// Covers the screen, then calls back. Without a cover both of these call back at once.
    static void FadeIn(std::function<void()> callback = {}, float fadeSpeedMultiplier = SCENE_SPEED);
    static void FadeOut(std::function<void()> callback = {}, float fadeSpeedMultiplier = SCENE_SPEED);

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void Tick() override;

private:
    static void Begin(float alphaPerSecond, std::function<void()> callback);

    Handle<UIImage> imgFade;
    float fade = 1;
    /// Negative while uncovering, 0 at rest.
    float rate = 0;
    std::function<void()> onFinished;
};

}  // namespace game::inline ui
