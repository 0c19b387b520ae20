/*
 * Runs two kinds of collectable tune, one touched in the room and one tapped on a screen, which
 * share a page-flipping picture. Both take a single touch by swapping a flag, and stop the looping
 * tweens before they start the closing ones. The first kind is armed by EnableAnimations, the
 * second by being activated.
 */
#include "game/economy/tunes/CollectableTune.h"

#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/render/Camera.h"
#include "game/frame/audio/SoundController.h"

namespace game::inline economy {
namespace {

constexpr float PAGES_PER_SECOND = 10;
constexpr float SCALE_ANIM_DURATION = 0.4f;
constexpr float FADE_ANIM_DURATION = 0.5f;

// Goes by the common clock, so books of equal length turn in step: at 2.37 seconds a book of 8
// shows 23 % 8 = 7. The max avoids a division by zero, and an empty book then makes at() throw.
const Picture& PageOfTheMoment(const std::vector<Picture>& flipBook) {
    return flipBook.at(static_cast<size_t>(Time::Now() * PAGES_PER_SECOND) % std::max<size_t>(flipBook.size(), 1));
}

}  // namespace

void CollectableTune::Describe(Fields& fields) {
    fields.Required("tune", tune);
    fields.Required("glow", glow);
    fields.Required("trail", trail);
    fields.Required("tuneSprites", tuneSprites);
    fields.Required("fxTemplate", fxTemplate);
}

void CollectableTune::EnableAnimations() {
    isInteractable = true;
    trail->emitting = false;
    Tween::Alpha(*glow, 0, 1).Ease(Ease::InQuad).PingPong();
    Tween::RotateZ(glow->Owner(), 45, 3).PingPong();
    Tween::Scale(glow->Owner(), glow->Owner().LocalScale() * 0.8f, 2.5f).PingPong();
    Tween::Scale(tune->Owner(), tune->Owner().LocalScale() * 0.8f, 1).Ease(Ease::InOutSine).PingPong();
}

void CollectableTune::Tick() {
    if (isInteractable) tune->picture = PageOfTheMoment(tuneSprites);
}

void CollectableTune::OnTouch(const SharedTouch&) {
    // Also turns down touches that come before EnableAnimations. Clearing the flag stops the page
    // turning in Tick too.
    if (!std::exchange(isInteractable, false)) return;
    trail->emitting = true;
    SoundController::PlaySound(Sounds::MusicTunePickUp);
    Instantiate(fxTemplate, Owner().Position());
    Tween::CancelAll(tune->Owner());
    // Must come before the fade below, or the endless glow tween would go on changing the same
    // alpha.
    Tween::CancelAll(glow->Owner());
    Tween::Alpha(*glow, 0, FADE_ANIM_DURATION);
    OnTouched.Raise();
}

void CollectableTuneButton::Describe(Fields& fields) {
    fields.Required("tuneButton", tuneButton);
    fields.Required("tune", tune);
    fields.Required("glow", glow);
    fields.Required("fade", fade);
    fields.Required("tuneSprites", tuneSprites);
    fields.Required("clickFxTemplate", clickFxTemplate);
}

void CollectableTuneButton::OnActivated() {
    // Cleared at each activation, so a tune that was collected can be shown and collected again.
    isCollected = false;
    tuneButton->Owner().SetLocalScale(0);
    glow->Owner().SetLocalScale(0);
    Tween::Scale(tuneButton->Owner(), 1, SCALE_ANIM_DURATION).Ease(Ease::OutQuad).OnComplete([this] {
        Tween::Scale(tuneButton->Owner(), 1.2f, 1).Ease(Ease::InOutSine).PingPong();
        Tween::Scale(glow->Owner(), 1, SCALE_ANIM_DURATION);
        Tween::Spin(glow->Owner(), 360, 30).Loop();
    });
    Tween::Alpha(*fade, 0.7f, FADE_ANIM_DURATION);
    SoundController::PlaySound(Sounds::EggHatch);
    ListenWhileActive(tuneButton->OnClick, [this] { Collect(); });
}

void CollectableTuneButton::Tick() {
    tune->picture = PageOfTheMoment(tuneSprites);
}

void CollectableTuneButton::Collect() {
    // The object stays active for the half second of the fade, in which a second tap would raise
    // OnClick again.
    if (std::exchange(isCollected, true)) return;
    SoundController::PlaySound(Sounds::MusicTunePickUp);
    OnClick.Raise();

    const Vec3 point = Camera::Main()->ScreenToWorld(tuneButton->Owner().Position());
    Instantiate(clickFxTemplate, Vec3(point.x, point.y - 0.5f, -6));
    for (const Object* const part : {&tuneButton->Owner(), &glow->Owner(), &fade->Owner()}) Tween::CancelAll(*part);
    Tween::Scale(tuneButton->Owner(), 0, SCALE_ANIM_DURATION).Ease(Ease::OutQuad);
    Tween::Scale(glow->Owner(), 0, SCALE_ANIM_DURATION / 2);
    // The fade is the longest of the three, 0.5 seconds against 0.4 and 0.2, so switching off at
    // its end cuts none short.
    Tween::Alpha(*fade, 0, FADE_ANIM_DURATION).OnComplete([this] { Owner().SetActive(false); });
}

}  // namespace game::inline economy
