/*
 * Makes a sprite hover over its platform, with an optional shadow that fades in step, and spins a
 * coin by stepping through pictures. Hovering starts on creation if `isFloating` is set and runs
 * on tweens until CancelFloating ends them, while the coin's spin is driven by Tick and does not
 * depend on them.
 */
#include "game/minigames/jumper/field/JumperFloatingItem.h"

#include "engine/core/Time.h"
#include "engine/core/Tween.h"

namespace game::inline minigames {

namespace {

constexpr float FLOAT_HEIGHT = 0.2f;
constexpr float SHADOW_FADE = 0.2f;
constexpr float COIN_FRAMES_PER_SECOND = 10;

}  // namespace

void JumperFloatingItem::Describe(Fields& fields) {
    fields.Required("sr", sr);
    fields.Optional("srShadow", srShadow);
    fields.Optional("isFloating", isFloating);
    fields.Optional("floatSpeed", floatSpeed);
}

void JumperFloatingItem::OnCreated() {
    if (isFloating) Float();
}

// Rises from the sprite's present local height, so a call made after a cancel halfway up would
// hover higher than before. The shadow shares duration and easing, and is palest when the item is
// highest.
void JumperFloatingItem::Float() const {
    Object& item = sr->Owner();
    Tween::MoveLocalY(item, item.LocalPosition().y + FLOAT_HEIGHT, floatSpeed).Ease(Ease::InOutSine).PingPong();
    if (!srShadow) return;
    Tween::Alpha(*srShadow, Clamp01(srShadow->color.a - SHADOW_FADE), floatSpeed).Ease(Ease::InOutSine).PingPong();
}

void JumperFloatingItem::CancelFloating(bool hideSprites) const {
    for (const Handle<Sprite>& sprite : {sr, srShadow}) {
        if (!sprite) continue;
        Tween::CancelAll(sprite->Owner());
        // Passing false switches the sprites on, even if they were off before.
        sprite->Owner().SetActive(!hideSprites);
    }
}

void JumperCoinV2::Describe(Fields& fields) {
    JumperFloatingItem::Describe(fields);
    fields.Required("coinSprites", coinSprites);
}

void JumperCoinV2::Validate() {
    // Tick takes the remainder by this size, which must not be zero.
    if (coinSprites.empty()) throw ContentError("coinSprites is empty");
}

void JumperCoinV2::Tick() {
    currentTime += Time::Delta();
    // With 8 pictures, 1.25 seconds give step 12 and so picture 4.
    sr->picture = coinSprites[static_cast<size_t>(currentTime * COIN_FRAMES_PER_SECOND) % coinSprites.size()];
}

}  // namespace game::inline minigames
