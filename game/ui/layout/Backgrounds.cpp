/*
 * Fits backgrounds to the screen and dims it. BackgroundUI measures anew every frame,
 * FullScreenSprite when it is activated or started and when the dimensions change, and
 * UIScrollableBackground when its view scrolls. BackgroundOverlay fades between the colour it was
 * loaded with and targetColor.
 */
#include "game/ui/layout/Backgrounds.h"

#include "engine/core/Screen.h"
#include "engine/core/Tween.h"
#include "engine/render/Camera.h"
#include "game/ui/layout/DimensionsChangeListener.h"

namespace game::inline ui {

void BackgroundUI::Describe(Fields& fields) {
    fields.Required("canvasTransform", canvasTransform);
    fields.Required("img", img);
}

void BackgroundUI::Tick() {
    if (!img->picture) return;
    const Vec2 canvas = canvasTransform->Size(), picture = img->picture.Size();
    // On a canvas of 2000 by 1000, a picture of 3000 by 1000 keeps its width of 3000 and
    // overhangs; one of 1500 by 1000 is stretched to 2000.
    img->Rectangle().SetSize({std::max(canvas.x, canvas.y * picture.x / picture.y), canvas.y});
}

void BackgroundOverlay::Describe(Fields& fields) {
    fields.Required("targetImage", targetImage);
    fields.Required("targetColor", targetColor);
}

void BackgroundOverlay::OnCloned(const Component& original) {
    // The original may be dimmed or in mid-fade when it is cloned, so its image's present colour
    // would be the wrong one to return to.
    initColor = static_cast<const BackgroundOverlay&>(original).initColor;
}

void BackgroundOverlay::Switch(bool on, float fadeLength) {
    const Color from = on ? initColor : targetColor, to = on ? targetColor : initColor;
    Tween::CancelAll(Owner());
    // Switches at once, whatever the fade: touches are caught from its first moment, and let
    // through as soon as the overlay starts to go.
    targetImage->raycast = on;
    if (fadeLength == 0) return targetImage->SetColor(to);
    Tween::Value(Owner(), from, to, fadeLength, [this](Color color) { targetImage->color = color; }).Ease(Ease::InSine);
}

void FullScreenSprite::Describe(Fields& fields) {
    fields.Required("sr", sr);
    fields.Optional("expandHorizontally", expandHorizontally);
    fields.Optional("targetOrthographicSize", targetOrthographicSize);
}

void FullScreenSprite::OnActivated() {
    ListenWhileActive(DimensionsChangeListener::OnDimensionsChanged(), [this] { FitScreen(); });
    FitScreen();
}

void FullScreenSprite::FitScreen() {
    if (targetOrthographicSize == 0 && !Camera::Main()) return;
    const float height = 2 * (targetOrthographicSize != 0 ? targetOrthographicSize : Camera::Main()->ViewHalfHeight());
    const Vec2 factor = Vec2(height * Screen::Aspect(), height) / sr->LocalBounds().Size();
    // The larger factor covers both directions. For a view of 20 by 10 and a sprite of 8 by 5 the
    // factors are 2.5 and 2; scaling by 2.5 gives 20 by 12.5, cut off above and below.
    Owner().SetLocalScale({expandHorizontally ? factor : Vec2(std::max(factor.x, factor.y)), 1});
}

void UIScrollableBackground::Describe(Fields& fields) {
    fields.Required("scrollRect", scrollRect);
    fields.Optional("offsetMin", offsetMin);
    fields.Optional("offsetMax", offsetMax);
}

void UIScrollableBackground::OnActivated() {
    ListenWhileActive(scrollRect->OnValueChanged, [this](Vec2 position) { Place(position.y); });
    Place(Clamp01(scrollRect->NormalizedPosition().y));
}

void UIScrollableBackground::Place(float position) {
    const float height = scrollRect->content->Height();
    // The two offsets always lie one content height apart, so the rectangle slides without
    // changing size. With a height of 1000, position 0 gives 0 and 1000, and position 1 gives
    // -1000 and 0.
    RectOf(*this).SetOffsets({offsetMin.x, -position * height}, {offsetMax.x, (1 - position) * height});
}

}  // namespace game::inline ui
