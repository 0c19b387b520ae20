#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/UIImage.h"
#include "game/Game.h"

namespace game::inline ui {

/// Gives an image the canvas's height and its picture's proportions, stretched wider where the canvas is.
class BackgroundUI final : public Component {
public:
    void Describe(Fields& fields) override;
    void Tick() override;

private:
    Handle<RectTransform> canvasTransform;
    Handle<UIImage> img;
};

/// A dim of its own, for screens that are not popups.
class BackgroundOverlay final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnLoaded() override { initColor = targetImage->color; }
    void OnCloned(const Component& original) override;

    /// It catches touches while enabled.
    void EnableOverlay(float fadeLength) { Switch(true, fadeLength); }
    void DisableOverlay(float fadeLength) { Switch(false, fadeLength); }

private:
    void Switch(bool on, float fadeLength);

    Handle<UIImage> targetImage;
    Color targetColor;
    Color initColor;
};

/// Scales a sprite to cover the camera's view.
class FullScreenSprite final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnActivated() override;
    /// Again, in case the camera came after it.
    void OnStarted() override { FitScreen(); }
    void FitScreen();

private:
    Handle<Sprite> sr;
    /// Stretches it rather than keep its proportions.
    bool expandHorizontally = false;
    /// 0 takes the main camera's.
    float targetOrthographicSize = 0;
};

/// Slides a stretched rectangle along with a scroll view.
class UIScrollableBackground final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnActivated() override;

private:
    void Place(float position);

    Handle<ScrollView> scrollRect;
    /// Only their x counts.
    Vec2 offsetMin{0}, offsetMax{0};
};

}  // namespace game::inline ui
