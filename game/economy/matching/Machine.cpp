/*
 * Pairs two creatures and lays the egg they make. Filling or emptying a pod leads to ShowResult,
 * which looks up the recipe and sets result; TryBeginMatching starts a run only from Correct, and
 * Tick then counts the time and calls FinishRun. Tick also polls the pods, to notice a creature
 * that is no longer in its seat. The run's flag and the two creature ids go to SavedData, from
 * which OnStarted sets up an interrupted run again.
 */
#include "game/economy/matching/Machine.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/render/Affine.h"
#include "engine/rig/Rig.h"
#include "game/creatures/adults/BaseAnimalBehaviour.h"
#include "game/creatures/animation/adult/UnicornAnimations.h"
#include "game/creatures/roster/AnimalController.h"
#include "game/creatures/staging/MergeHintAnimal.h"
#include "game/economy/boxes/EggSlots.h"
#include "game/economy/matching/PopupMatchingHint.h"
#include "game/frame/audio/SoundController.h"
#include "game/frame/progress/PlayerDataManager.h"
#include "game/frame/rooms/BaseRoomController.h"
#include "game/frame/rooms/RoomRestrictions.h"
#include "game/frame/utils/MathHelper.h"
#include "game/ui/analytics/AnalyticsTracker.h"
#include "game/ui/effects/ParticlesPlayer.h"
#include "sdk/core/SavedData.h"

namespace game::inline economy {
namespace {

constexpr std::string_view ACTIVE_KEY = "MatchingMachineActive";
constexpr std::string_view COUNT_KEY = "MatchingCount";
// Indexed like pods, so each creature returns to the side it sat on.
constexpr std::array<std::string_view, 2> ANIMAL_KEYS{"MatchingAnimal1", "MatchingAnimal2"};

constexpr std::string_view EGG_SLOT = "egg";
constexpr std::string_view EGG_PLACEHOLDER = "eggTemplate";

/// How far before the machine its egg comes out, to fly before everything of it.
constexpr float BEFORE_THE_GLASS = 1;
constexpr float BURST_HEIGHT = 0.5f;

constexpr float HOP_TIME = 1;
constexpr float HOP_HEIGHT = 1;

}  // namespace

void Machine::Describe(Fields& fields) {
    fields.Required("animList", animList);
    fields.Required("pods", pods);
    fields.Required("matchingHint", matchingHint);
    fields.Optional("startButton", startButton);
}

void Machine::OnActivated() {
    ListenWhileActive(AnimalController::OnNewAnimalAdded(), [this] {
        if (matchingInProgress) return;
        matchingHint->EndCoolDown();
        matchingHint->TryShowHint();
        // With a full pair, ShowIdle would wipe the Correct or Wrong that result holds.
        if (!AreBothPodsEquipped()) ShowIdle();
    });
}

void Machine::OnStarted() {
    Owner().SetY(RoomRestrictions::GetYFromZ(Owner().Position().z));
    animList->Init();
    if (startButton) startButtonZ = startButton->LocalPosition().z;
    matchingHint->Init(recipes);
    for (const auto& button : matchingHint->suggestedAnimals) {
        Listen(button->OnHintClick,
               [this](BaseAnimalBehaviour& animal, MachinePod& pod) { PutAnimalInPodIfPossible(animal, pod); });
    }
    // Sets Waiting before RestoreRun, which takes Correct as proof that both saved creatures got
    // their seats.
    ShowIdle();
    if (SavedData::GetInt(ACTIVE_KEY) == 1) RestoreRun();
}

void Machine::Tick() {
    // Clamped to exactly zero, which the test before FinishRun compares against.
    cooldownTimer = std::max(cooldownTimer - Time::Delta(), 0.f);
    for (const auto& pod : pods) {
        if (!pod->animal || pod->animal->IsInPod()) continue;
        // EndRun comes before ClearPod, because it gives colliders back only to creatures still
        // held by a pod.
        if (matchingInProgress) EndRun();
        ClearPod(*pod);
        ShowResult();
    }
    // What the player holds stays on top: the button goes back to its place while anything is carried about the room.
    BringStartButtonForward(AreBothPodsEquipped() && !BaseRoomController::IsDraggingObject());
    if (!AreBothPodsEquipped() || result == MachineResults::Wrong) return;

    // The player may have got the result some other way since the pair sat down. ShowWrong sets
    // Wrong, so the return above keeps this from sounding again every frame.
    if (PlayerDataManager::AnimalExists(matchingResult)) {
        if (matchingInProgress) EndRun();
        ShowWrong();
        matchingHint->Hide(false);
    } else if (matchingInProgress) {
        workingTimer += Time::Delta();
        if (workingTimer >= MATCHING_TIME && cooldownTimer == 0) FinishRun();
    }
}

// A creature walking past the front of the machine would hide the button that the pair waits for, and take its tap.
void Machine::BringStartButtonForward(bool forward) {
    if (!startButton) return;
    if (forward) {
        startButton->SetZ(RoomRestrictions::MIN_Z() - 1);
    } else {
        startButton->SetLocalZ(startButtonZ);
    }
}

bool Machine::TryPutAnimalInPod(BaseAnimalBehaviour& animal, MachinePod& pod) {
    if (!Owns(&pod) || pod.animal) return false;
    pod.animal = animal;
    pod.boxCol->SetEnabled(false);
    if (animal.jumpSetup) animal.CancelJump();
    animal.PutInsidePod(pod);
    // It takes the machine's own size, and looks at its partner.
    animal.Owner().SetLocalScale(1);
    animal.animController->Controller().Turn(&pod == pods[0].Get() ? Direction::Right : Direction::Left);
    ShowResult();
    PlaySoundHere(Sounds::AnimalDrop);
    return true;
}

void Machine::PutAnimalInPodIfPossible(BaseAnimalBehaviour& animal, MachinePod& pod) {
    if (pod.animal) return;
    if (MachinePod* const present = animal.machinePod) {
        // It is another machine's, or is still hopping out of this one.
        if (!Owns(present) || !animal.IsInPod()) return;
        // Empties the seat it leaves, or both pods would name the same creature. TryPutAnimalInPod
        // refreshes the display afterwards.
        ClearPod(*present);
    }
    TryPutAnimalInPod(animal, pod);
}

// Call it only on a pod that holds a creature. The creature's link and parent are touched only if
// they still point at this pod, so one already moved elsewhere keeps its new place. The display is
// left as it was until the caller runs ShowResult.
void Machine::ClearPod(MachinePod& pod) {
    pod.boxCol->SetEnabled(true);
    const Handle<BaseAnimalBehaviour> animal = std::exchange(pod.animal, nullptr);
    if (animal->machinePod.Get() == &pod) animal->machinePod = nullptr;
    if (animal->Owner().IsInside(pod.Owner())) animal->SetParent(AnimalController::Parent());
}

bool Machine::IsInAWorkingMachine(UnicornTypes kind) const {
    const auto holdsKind = [kind](const auto& pod) { return pod->animal && pod->animal->Kind() == kind; };
    return matchingInProgress && std::ranges::any_of(pods, holdsKind);
}

void Machine::RefreshHint() {
    if (HasStarted() && !matchingInProgress) matchingHint->TryShowOrUpdateHint(true);
}

void Machine::ShowResult() {
    if (!AreBothPodsEquipped()) return ShowIdle();
    matchingResult = recipes.TryMatch(pods[0]->animal->Kind(), pods[1]->animal->Kind());
    // A pair whose result the player already owns is refused just like a pair without a recipe.
    if (matchingResult == UnicornTypes::None || PlayerDataManager::AnimalExists(matchingResult)) return ShowWrong();

    result = MachineResults::Correct;
    animList->PlayAnimation(MachineAnimation::Correct, Playback::Loop);
    ShowEgg(matchingResult);
    PlaySoundHere(Sounds::MachineApprove);
    matchingHint->Hide(false);
}

void Machine::ShowIdle() {
    result = MachineResults::Waiting;
    // The question mark means that no open recipe has two adult parents but at least one has a
    // single adult: an adult and a baby bring it up, two adults do not.
    const bool lacksAPartner = !recipes.CanMatch() && recipes.CanMatchOptional();
    animList->PlayAnimation(lacksAPartner ? MachineAnimation::IdleQuestionMark : MachineAnimation::Idle,
                            Playback::Loop);
    ShowEgg(UnicornTypes::None);
}

void Machine::ShowWrong() {
    result = MachineResults::Wrong;
    animList->PlayAnimation(MachineAnimation::Wrong, Playback::Loop);
    ShowEgg(UnicornTypes::None);
    PlaySoundHere(Sounds::MachineNegative);
    if (matchingHint->IsOptional()) matchingHint->TryShowHint();
}

void Machine::ShowEgg(UnicornTypes kind) {
    Rig& rig = *animList->SkeletonComponent();
    if (kind == UnicornTypes::None) return rig.GetSkeleton().Show(rig.Data().FindSlot(EGG_SLOT), "");
    ShowEggs(rig, {{EGG_SLOT, EGG_PLACEHOLDER, kind}});
}

// Call it while the egg is still on show: ShowIdle empties the slot, and without bounds the
// machine's own position is returned.
Vec3 Machine::EggInWindow() {
    Rig& rig = *animList->SkeletonComponent();
    const Rect egg = Affine(rig.Owner().WorldMatrix()) * rig.SlotBounds(rig.Data().FindSlot(EGG_SLOT));
    const Vec3 here = Owner().Position();
    if (egg.IsEmpty()) return here;
    return {egg.Center().x, egg.min.y, here.z - BEFORE_THE_GLASS};
}

void Machine::PlaySoundHere(Sounds sound) const {
    SoundController::PlaySound(sound, 1, true, Owner().Position().x);
}

void Machine::TryBeginMatching() {
    if (matchingInProgress) return;
    if (result == MachineResults::Correct && AreBothPodsEquipped()) {
        PlaySoundHere(Sounds::MachineClick);
        return BeginRun();
    }
    matchingHint->EndCoolDown();
    matchingHint->TryShowHint();
}

// Seats whom it can find, then lets ShowResult judge the pair. If one is missing, in a pod or
// asleep, result does not reach Correct and EndRun clears the saved flag, so the next start does
// not try again. Elapsed time is not saved, so a restored run lasts the full MATCHING_TIME.
void Machine::RestoreRun() {
    for (size_t i = 0; i < pods.size(); ++i) {
        BaseAnimalBehaviour* const animal = AnimalController::FindAnimalByID(SavedData::GetInt(ANIMAL_KEYS[i], -1));
        if (animal && !animal->IsInPod() && !animal->IsSleeping()) TryPutAnimalInPod(*animal, *pods[i]);
    }
    if (result == MachineResults::Correct) return BeginRun();
    EndRun();
}

// Both pods must be filled, as both creatures are read. The egg that ShowResult put up is left in
// its slot, for EggInWindow to measure later.
void Machine::BeginRun() {
    matchingInProgress = true;
    result = MachineResults::Waiting;
    workingTimer = 0;
    animList->PlayAnimation(MachineAnimation::Processing, Playback::Loop);
    PlaySoundHere(Sounds::MachineWorking);
    matchingHint->Hide(false);

    SavedData::SetInt(ACTIVE_KEY, 1);
    for (size_t i = 0; i < pods.size(); ++i) {
        BaseAnimalBehaviour& animal = *pods[i]->animal;
        SavedData::SetInt(ANIMAL_KEYS[i], animal.Data().id);
        animal.touchableCollider->SetEnabled(false);
        animal.UpdateTeleportStatus();
    }
}

void Machine::EndRun() {
    matchingInProgress = false;
    SavedData::SetInt(ACTIVE_KEY, 0);
    for (const auto& pod : pods) {
        if (!pod->animal) continue;
        pod->animal->touchableCollider->SetEnabled(true);
        pod->animal->UpdateTeleportStatus();
    }
}

// The order matters. The pods are emptied first, so Tick does not take the hopping pair for
// creatures that left their seats. The window is measured before ShowIdle removes the egg. EndRun
// follows the spawn, so an OnNewAnimalAdded raised during it still finds a run in progress and
// does not cut short the hint's fresh cooldown.
void Machine::FinishRun() {
    cooldownTimer = COOLDOWN_TIME;
    matchingHint->BeginCoolDown();
    for (const auto& pod : pods) Start(HopOut(std::exchange(pod->animal, nullptr)));

    AnalyticsTracker::Track("Used Matching Machine", EnumName(matchingResult));
    const Vec3 window = EggInWindow();
    AnimalController::SpawnAnimal(matchingResult, true, AnimalController::NEXT_FREE_SLOT, false, window);
    ParticlesPlayer::PlayParticlesSimple(BaseRoomController::TemplateStarExplode(), window + Vec3(0, BURST_HEIGHT, 0));
    PlaySoundHere(Sounds::Pop);
    SavedData::SetInt(COUNT_KEY, SavedData::GetInt(COUNT_KEY) + 1);
    EndRun();
    ShowIdle();
}

// Goes on over many frames after FinishRun has returned. The creature can be gone after any wait,
// hence the check of the handle that follows each one.
Task Machine::HopOut(Handle<BaseAnimalBehaviour> animal) {
    Object& body = animal->Owner();
    animal->SetStateDirectly(AnimalState::MidAir);
    body.SetParent(AnimalController::Parent());
    const Vec3 start = body.Position();
    // The landing depth is held between -3 and 0: from 2 it lands at 0, from -5 at -3, and from -1
    // it keeps its depth.
    const float depth = Clamp(start.z, -3, 0);
    const Vec3 target{start.x + Random::Range(-2.f, 2.f), RoomRestrictions::GetYFromZ(depth), depth};

    animal->animController->ResetTrack(AnimationTrack::Face);
    animal->animController->ResetTrack(AnimationTrack::Body);
    animal->PlayAnimation(Animations::Idle, Playback::Loop);
    animal->PlayAnimation(Animations::ClickEmotions, Playback::Loop);
    co_await Seconds(Random::Range(0.75f, 1.25f));
    if (!animal) co_return;

    animal->animController->ResetTrack(AnimationTrack::Face);
    co_await Seconds(animal->PlayAnimation(Animations::Squat, Playback::Once).Duration());
    if (!animal) co_return;

    animal->PlayAnimation(Animations::InTheAir, Playback::Loop);
    Tween::Scale(body, AnimalController::SceneScaleMultiplier(), HOP_TIME);
    co_await Tween::Progress(body, HOP_TIME, [&body, start, target](float t) {
        body.SetPosition(MathHelper::Parabola(start, target, HOP_HEIGHT, t));
    });
    if (!animal) co_return;

    // FinishRun emptied the pods but left machinePod set, which lets PutAnimalInPodIfPossible
    // refuse a creature until it has landed.
    animal->RemoveFromPod();
    animal->UpdateTeleportStatus();
}

}  // namespace game::inline economy
