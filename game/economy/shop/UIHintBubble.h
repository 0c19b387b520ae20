#pragma once

#include <map>

#include "engine/ui/graphics/UIImage.h"
#include "game/ui/buttons/AnimatableButton.h"

namespace game::inline economy {

BOOST_DEFINE_ENUM_CLASS(BubbleHintType, Basketball, DancingMinigame)

/// A bubble with a picture of the game in which something is won. A tap starts that game or, while it is locked, shows
/// it in the games menu.
class UIHintBubble final : public AnimatableButton {
public:
    /// Whether the content has that game.
    static bool LeadsSomewhere(BubbleHintType type);

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnDeactivated() override { TryDisappear(); }

    void Appear(BubbleHintType type);
    /// False if it was not shown.
    bool TryDisappear();

private:
    Task Grow();
    void Vanish();
    void OpenGame() const;

    std::map<BubbleHintType, Picture> images;
    Handle<UIImage> imageRef;

    BubbleHintType hintType = BubbleHintType::Basketball;
    TaskHandle appearTask;
    bool isAppeared = false;
};

}  // namespace game::inline economy
