#pragma once

#include "engine/content/Template.h"
#include "engine/render/Sprite.h"
#include "engine/render/effects/TrailRenderer.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/UIImage.h"
#include "game/frame/input/OrvaTouch.h"

namespace game::inline economy {

/// A tune that lies about in the room. It takes one touch, and none until it has settled.
class CollectableTune final : public Component, public ITouchable {
public:
    void Describe(Fields& fields) override;
    void Tick() override;
    void OnTouch(const SharedTouch& touch) override;

    /// It has settled, and starts to turn and glow.
    void EnableAnimations();

    Event<> OnTouched;

private:
    Handle<Sprite> tune, glow;
    Handle<TrailRenderer> trail;
    std::vector<Picture> tuneSprites;
    Template fxTemplate;

    bool isInteractable = false;
};

/// A tune that is found on a screen: it appears over a dim when activated, and switches itself off once it is tapped.
class CollectableTuneButton final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnActivated() override;
    void Tick() override;

    Event<> OnClick;

private:
    void Collect();

    Handle<Button> tuneButton;
    Handle<UIImage> tune, glow, fade;
    std::vector<Picture> tuneSprites;
    Template clickFxTemplate;

    bool isCollected = false;
};

}  // namespace game::inline economy
