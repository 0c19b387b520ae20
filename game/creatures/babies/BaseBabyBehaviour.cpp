/*
 * Carries a young creature through its life on the save: SetAnimalData restores counters, state
 * and status, then starts it as an egg, a resumed newborn or one that hatches now. After that,
 * touches and ticks are routed by stage and state, and ChangeType and ChangeState write each
 * change to the save as it happens. UnicornBabyBehaviour supplies the clips, and prepares its
 * animator before the base class restores anything.
 */
#include "game/creatures/babies/BaseBabyBehaviour.h"

#include "game/creatures/MindBubble.h"
#include "game/creatures/animation/tint/UnicornEnvironmentListener.h"
#include "game/creatures/babies/BabyKeys.h"
#include "game/creatures/roster/AnimalController.h"
#include "game/frame/progress/PlayerDataManager.h"
#include "game/frame/progress/Saveable.h"
#include "game/frame/rooms/RoomRestrictions.h"
#include "game/ui/hints/Hint.h"
#include "game/ui/timers/Timer.h"
#include "sdk/core/SavedData.h"

namespace game::inline creatures {

namespace {

constexpr float POP_IN_TIME = 0.25f;

// Enums are saved as plain numbers and cast back without a range check, so reordering the
// enumerators changes what existing saves mean. A key that has no value gives the fallback.
template <class Enum>
Enum SavedOr(const std::string& key, Enum fallback) {
    return static_cast<Enum>(SavedData::GetInt(key, static_cast<int>(fallback)));
}

}  // namespace

void BaseBabyBehaviour::Describe(Fields& fields) {
    fields.Required("timer", timer);
    fields.Required("mindBubble", mindBubble);
    fields.Required("tapHint", tapHint);
    fields.Required("clickCollider", clickCollider);
    fields.Required("templateFXEgg", templateFXEgg);
    fields.Required("FXStarExplosion", FXStarExplosion);
    fields.Required("templateFXGrow", templateFXGrow);
    fields.Optional("tapToHatchCount", tapToHatchCount);
    fields.Optional("feedToGrowCount", feedToGrowCount);
    fields.Optional("minSleepTime", minSleepTime);
    fields.Optional("maxSleepTime", maxSleepTime);
    fields.Optional("affectionTime", affectionTime);
    fields.Optional("fadeTime", fadeTime);
    fields.Method("PlayHint", [this] { PlayHint(); });
}

void BaseBabyBehaviour::Validate() {
    // With no taps to wait for, an egg would hatch by itself.
    if (tapToHatchCount < 1) throw ContentError("tapToHatchCount must be 1 or more");
    // The last 2 s of a sleep are for waking, so the default least of 5 s leaves 3 s of real
    // sleep.
    if (minSleepTime < WAKE_TIME || maxSleepTime < minSleepTime)
        throw ContentError(
            fmt::format("the sleep needs {} s or more to wake up in, and its most no less than its least", WAKE_TIME));
}

void BaseBabyBehaviour::OnActivated() {
    ListenWhileActive(timer->OnTouched, [this] { OpenWatchAdToSpeedUpPopUp(); });
}

void BaseBabyBehaviour::Tick() {
    if (Stage() == AnimalLifeTypes::Egg) TickEgg();
}

void BaseBabyBehaviour::OnDestroyed() {
    // The timer sits on an object of its own, which has to be destroyed separately; the handle may
    // already be empty by now.
    if (timer) timer->Owner().Destroy();
}

void BaseBabyBehaviour::OnTouch(const SharedTouch&) {
    const bool isReady = state == AnimalBabyState::CanGrow;
    // An egg still counting down offers the speed-up instead of taking the tap. A newborn that is
    // not ready ignores touches.
    if (Stage() == AnimalLifeTypes::Egg) return isReady ? TapEgg() : OpenWatchAdToSpeedUpPopUp();
    if (Stage() == AnimalLifeTypes::Newborn && isReady) GrowUp();
}

void BaseBabyBehaviour::SetAnimalData(const AnimalData& data) {
    animalData = data;
    tapToHatchCounter = SavedData::GetInt(Key(BabyKeys::TAPS));
    feedToGrowCounter = SavedData::GetInt(Key(BabyKeys::MEALS));
    state = SavedOr(Key(BabyKeys::STATE), AnimalBabyState::CanInteract);
    status = SavedOr(Key(BabyKeys::STATUS), AnimalBabyStatus::Idle);

    Owner().SetY(RoomRestrictions::GetYFromZ(Position().z));
    // The roster's stage is compared with the saved one. If the roster says Newborn but the save
    // does not yet, the creature has still to hatch; once ChangeType has saved Newborn, the next
    // load resumes it.
    if (Stage() == AnimalLifeTypes::Egg) {
        BeginAsEgg();
    } else if (SavedData::GetString(Key(BabyKeys::TYPE)) == EnumName(AnimalLifeTypes::Newborn)) {
        ResumeAsNewborn();
    } else {
        Hatch();
    }

    // The exchange clears the origin, so a second SetAnimalData does not repeat the flight. A
    // newborn drops the origin and pops in where it stands.
    if (const std::optional<Vec3> origin = std::exchange(arrivesFrom, std::nullopt);
        origin && Stage() == AnimalLifeTypes::Egg) {
        // Returns before the pop-in below, because Arrive has a pop of its own.
        Start(Arrive(*origin));
        return;
    }
    // Grows from nothing to the scene's scale in 0.25 s; OutBack overshoots a little before it
    // settles.
    Owner().SetLocalScale(0);
    Tween::Scale(Owner(), AnimalController::SceneScaleMultiplier(), POP_IN_TIME).Ease(Ease::OutBack);
}

void BaseBabyBehaviour::Show(bool show) {
    // The exchange stores the new value before SetColliderActive reads it.
    if (std::exchange(visible, show) == show) return;
    SetColliderActive(show);
    mindBubble->GetComponent<Collider2D>()->SetEnabled(show);
    timer->showing = show && Stage() == AnimalLifeTypes::Egg && state != AnimalBabyState::CanGrow;

    // A fade still running would go on raising the alpha after the creature has been hidden.
    fade.Cancel();
    SetAlpha(0);
    if (show) fade = Tween::Progress(Owner(), fadeTime, [this](float alpha) { SetAlpha(alpha); });
}

void BaseBabyBehaviour::SetColliderActive(bool active) {
    // A request to switch on is not remembered: made while hidden or in flight, it must be
    // repeated afterwards.
    clickCollider->SetEnabled(active && visible && !landing);
}

void BaseBabyBehaviour::SetAlpha(float alpha) {
    for (const Object* const part : {&Owner(), &timer->Owner()}) {
        for (Drawable* const drawable : part->GetComponentsInChildren<Drawable>(Search::All)) drawable->SetAlpha(alpha);
    }
}

void BaseBabyBehaviour::ChangeType(AnimalLifeTypes stage) {
    animalData.lifeType = stage;
    PlayerDataManager::SetAnimalLifeType(Kind(), stage);
    SavedData::SetString(Key(BabyKeys::TYPE), std::string(EnumName(stage)));
    // Position gives the landing place during a flight, so an egg is never saved in mid-air.
    Saveable::SavePosition(KindKey(Kind()), Position());
}

void BaseBabyBehaviour::ChangeState(AnimalBabyState newState) {
    state = newState;
    SavedData::SetInt(Key(BabyKeys::STATE), static_cast<int>(state));
}

void BaseBabyBehaviour::PlayEffect(const Template& effect) const {
    Instantiate(effect, Position());
}

void UnicornBabyBehaviour::Describe(Fields& fields) {
    BaseBabyBehaviour::Describe(fields);
    fields.Required("animator", animator);
}

void UnicornBabyBehaviour::Validate() {
    BaseBabyBehaviour::Validate();
    // The click clips begin with the bounce before any tap; the last tap's clip and cracks show as the egg opens.
    const int clicks = animator->Count(BabyAnimation::EggClick) - 1;
    const int cracks = animator->Count(BabyAnimation::EggCracks);
    // With 3 taps this needs 4 click clips, one of them the bounce, and 3 crack stages.
    if (std::min(clicks, cracks) < TapsToHatch())
        throw ContentError(
            fmt::format("{0} taps to hatch need a bounce and {0} click clips, and {0} crack stages", TapsToHatch()));
}

void UnicornBabyBehaviour::SetAnimalData(const AnimalData& data) {
    animator->Init();
    animator->SetKind(data.type);
    animator->TryPlayCustomAnimation(data.type);
    if (auto* listener = animator->GetComponent<UnicornEnvironmentListener>()) {
        // Forced, so that the slots are worked out again if the object is given another kind. The
        // present light is applied next, without waiting for an environment update.
        listener->TryInitSlots(data.type, true);
        listener->ForceUpdateVisuals();
    }
    // Comes last because the stage it starts may play clips, which needs the animator set up for
    // this kind.
    BaseBabyBehaviour::SetAnimalData(data);
}

TrackEntry UnicornBabyBehaviour::PlayAnimation(BabyAnimation name, Playback playback, int index) {
    return animator->PlayAnimation(animator->GetAnimation(name, index), playback);
}

void UnicornBabyBehaviour::AddToPlaySequence(BabyAnimation name) {
    animator->AddToPlaySequence(animator->GetAnimation(name), Playback::Loop);
}

}  // namespace game::inline creatures
