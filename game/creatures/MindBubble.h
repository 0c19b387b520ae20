#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/physics/plane/Collider2D.h"
#include "engine/render/Sprite.h"
#include "game/frame/input/OrvaTouch.h"

namespace game::inline creatures {

/// What a creature thinks of.
BOOST_DEFINE_ENUM_CLASS(MindBubbleState, BabyEat, AdultEat, Poop, Growup, Love, Heart, Happy, Boombox)

/// How a bubble behaves: `AdultFeed` and `Communicate` go by themselves, `GrowUp` pulses and `VivletHint` bobs.
enum class MindBubbleType { Feed, AdultFeed, GrowUp, Communicate, VivletHint };

/// The thought bubble over a creature, which shows one picture. A `customTime` of 0 stands for the usual time. It is
/// drawn over the room, and may stand at a depth of its own, before all that it is drawn over, so that a tap on it is
/// its own wherever its creature walks; the view looks straight along z, so it is drawn where it was.
class MindBubble final : public Component, public ITouchable {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void Tick() override;
    void OnTouch(const SharedTouch& touch) override;

    void Show(MindBubbleState state, float customTime = 0);
    void ShowRandomEmoji(float customTime = 0);
    /// Stays until hidden.
    void ShowCustom(const Picture& image);
    void Hide() { isShowing = false; }

    /// From the call that shows it to the one that hides it, however far it has grown or shrunk.
    bool IsShowing() const { return isShowing; }
    /// Whether shown or not.
    bool CanGrowUp() const { return bubbleType == MindBubbleType::GrowUp; }
    void SetBubbleType(MindBubbleState state);
    /// Who else gets the touches, after the newborn that it belongs to.
    void SetParentTouchable(Handle<ITouchable> parent) { parentTouchable = parent; }

private:
    void Open(const Picture& image, float customTime);

    std::map<MindBubbleState, Picture> icons;
    std::vector<Picture> communicateIcons;
    Handle<Sprite> iconPlaceholder;
    Handle<Collider2D> boxCollider2D;
    Handle<ITouchable> animalBaby;
    Handle<ITouchable> parentTouchable;
    float displayTime = 3;
    float smoothTime = 0.2f;
    float maxScale = 2;
    float pulsateScale = 0.25f;
    float pulsateFrequency = 4;
    /// Where it stands in depth; with its creature, if not given.
    std::optional<float> depth;

    MindBubbleType bubbleType = MindBubbleType::Feed;
    bool isShowing = false;
    float timeLeft = 0;
    float scale = 0, scaleVelocity = 0;
    float restY = 0, floatVelocity = 0;
};

}  // namespace game::inline creatures
