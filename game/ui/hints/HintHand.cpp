/*
 * Moves and animates the tutorial hand. Each ShowHint goes through Prepare, which stops the
 * running sequence, makes the hand appear, stores the new callback and plays the idle clip; only
 * then is the hand placed and a tap task or a slide started. Both of these end in Finish, which
 * runs the callback. An idle hint has no callback and stays until something replaces it.
 */
#include "game/ui/hints/HintHand.h"

#include "engine/ui/RectTransform.h"
#include "game/frame/audio/SoundController.h"

namespace game::inline ui {

namespace {

constexpr float APPEAR_TIME = 0.25f;
/// How long before the end of the tap clip the finger lands.
constexpr float TAP_SOUND_LEAD = 0.2f;

}  // namespace

void HintHand::Describe(Fields& fields) {
    fields.Required("trailPs", trailPs);
    fields.Required("skeletonGraphics", skeletonGraphics);
    fields.Optional("idleAnim", idleAnim);
    fields.Optional("tapAnim", tapAnim);
}

void HintHand::Validate() {
    // A length of 0 is taken to mean that the rig lacks the clip.
    if (skeletonGraphics->ClipLength(idleAnim) == 0 || skeletonGraphics->ClipLength(tapAnim) == 0)
        throw ContentError("the hand's rig needs the clips " + idleAnim + " and " + tapAnim);
    // The sound of a tap comes a little before the end of the clip.
    if (skeletonGraphics->ClipLength(tapAnim) <= TAP_SOUND_LEAD)
        throw ContentError(fmt::format("the hand's {} must last longer than {} s", tapAnim, TAP_SOUND_LEAD));
}

void HintHand::Appear(float time) {
    // A hand that is already present keeps its size and goes on with what it was doing.
    if (std::exchange(isPresent, true)) return;
    StopSequence();
    Tween::CancelAll(Owner());
    Tween::Scale(Owner(), 1, time).Ease(Ease::InSine);
}

void HintHand::Disappear(float time) {
    if (!std::exchange(isPresent, false)) return;
    hintCallback = nullptr;
    StopSequence();
    Tween::CancelAll(Owner());
    Tween::Scale(Owner(), 0, time).Ease(Ease::InBack);
}

void HintHand::SetMirrored(bool mirrored) {
    Object& hand = skeletonGraphics->Owner();
    Vec3 scale = hand.LocalScale();
    // Taking the absolute value first makes repeated calls harmless: 1 becomes -1 and stays -1.
    // The sign sits on the rig's object, since Appear and Disappear drive the scale of Owner().
    scale.x = mirrored ? -std::abs(scale.x) : std::abs(scale.x);
    hand.SetLocalScale(scale);
}

void HintHand::SetLean(float degrees) {
    skeletonGraphics->Owner().SetLocalAngles({0, 0, degrees});
}

void HintHand::ShowHintTapping(Object& parent, int tapCount, Callback callback, Vec2 localOffset, Vec2 pivot) {
    Prepare(std::move(callback));
    MoveUnder(parent);
    RectOf(*this).SetPivot(pivot);
    // Has to follow MoveUnder, which puts the hand at local zero and would wipe out the offset.
    RectOf(*this).SetAnchoredPosition(localOffset);
    tapping = Start(Tap(tapCount));
}

void HintHand::ShowHintTapping(Vec3 worldPosition, int tapCount, Callback callback) {
    Prepare(std::move(callback));
    Owner().SetPosition(worldPosition);
    tapping = Start(Tap(tapCount));
}

void HintHand::ShowHintIdle(Object& parent) {
    Prepare({});
    MoveUnder(parent);
}

void HintHand::ShowHintIdle(Vec3 worldPosition) {
    Prepare({});
    Owner().SetPosition(worldPosition);
}

void HintHand::ShowHintSlide(Object& initParent, Object& targetParent, float travelTime, Callback callback) {
    Prepare(std::move(callback));
    MoveUnder(initParent);
    Owner().SetLocalScale(1);
    // As a child of the target, the hand only has to travel to local zero, and it still arrives if
    // the target moves meanwhile.
    Owner().SetParent(&targetParent);
    Slide(Tween::MoveLocal(Owner(), Vec3(0), travelTime));
}

void HintHand::ShowHintSlide(Vec3 initPosition, Vec3 targetPosition, float travelTime, Callback callback) {
    Prepare(std::move(callback));
    Owner().SetPosition(initPosition);
    Slide(Tween::Move(Owner(), targetPosition, travelTime));
}

void HintHand::Prepare(Callback callback) {
    StopSequence();
    // Cancels the tweens of the object when the hand was absent, so a slide may be created only
    // after Prepare.
    Appear(APPEAR_TIME);
    hintCallback = std::move(callback);
    skeletonGraphics->GetTracks().Play(0, idleAnim, true);
}

void HintHand::MoveUnder(Object& parent) {
    Owner().SetParent(&parent, Keep::Local);
    Owner().SetLocalPosition(Vec3(0));
}

void HintHand::StopSequence() {
    tapping.Stop();
    sliding.Cancel();
    trailPs->Stop();
}

void HintHand::Finish() {
    // The member is emptied before the call, so the callback can show another hint with a callback
    // of its own without losing it.
    if (const Callback callback = std::exchange(hintCallback, {})) callback();
}

void HintHand::Slide(Tween move) {
    trailPs->Play();
    sliding = move.OnComplete([this] {
        // The trail stops before Finish, as the callback may start a new slide that needs it.
        trailPs->Stop();
        Finish();
    });
}

Task HintHand::Tap(int count) {
    skeletonGraphics->GetTracks().Play(0, tapAnim, true);
    for (int i = 0; i < count; ++i) {
        // The two waits add up to one loop of the clip, which keeps sound and finger together.
        // With a clip of 1 s, three taps sound at about 0.8, 1.8 and 2.8 s, and Finish follows at
        // 3 s. Validate ensures that this wait is above zero.
        co_await Seconds(skeletonGraphics->ClipLength(tapAnim) - TAP_SOUND_LEAD);
        SoundController::PlaySound(Sounds::FingerTap);
        tapped.Raise();
        co_await Seconds(TAP_SOUND_LEAD);
    }
    // Comes before Finish, so that it cannot replace the clip of a hint that the callback starts.
    skeletonGraphics->GetTracks().Play(0, idleAnim, true);
    Finish();
}

}  // namespace game::inline ui
