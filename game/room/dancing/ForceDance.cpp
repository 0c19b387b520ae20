/*
 * Stages a dance for the adults that are awake and ends it once the leader stops dancing.
 * OnStarted takes the formation and the move from the reward or from defaults, and the coroutine
 * Begin places the animals a few frames later. From then on Tick watches the first entry of
 * unicorns. SetShowOn switches camera dragging, lighting and babies together with
 * forceDanceWorking, which is raised after the list is filled, so Tick can read its front.
 */
#include "game/room/dancing/ForceDance.h"

#include "engine/core/Log.h"
#include "game/creatures/adults/UnicornBehaviour.h"
#include "game/creatures/babies/BaseBabyBehaviour.h"
#include "game/creatures/roster/AnimalController.h"
#include "game/frame/audio/SoundController.h"
#include "game/frame/camera/CameraMovement.h"
#include "game/frame/rooms/BaseRoomController.h"
#include "game/minigames/dancing/EpicMomentLighting.h"
#include "game/minigames/dancing/Reward.h"
#include "game/room/dancing/DancingManager.h"

namespace game::inline room {

namespace {

/// Long enough for the beds to have taken their sleepers back.
constexpr int SETTLING_FRAMES = 3;
constexpr float CAMERA_OFFSET = 4;
constexpr float OUTSIDE_SCENE_MAX_POS_Y = -0.5711377f;
constexpr int MAX_DESTINATION_DRAWS = 20;

// Both ends count as outside: with a range of -12 to 4, an x of 4 is not inside.
bool IsInside(float x, Vec2 range) {
    return x > range.x && x < range.y;
}

}  // namespace

void ForceDance::Describe(Fields& fields) {
    fields.Required("lighting", lighting);
    fields.Required("scenePositionRange", scenePositionRange);
    fields.Optional("soundEffects", soundEffects);
    fields.Optional("useForceDance", useForceDance);
    fields.Optional("dancePosStart", dancePosStart);
    fields.Optional("dancePosOffset", dancePosOffset);
}

void ForceDance::OnStarted() {
    if (!IsInstance()) return;
    const Handle<Reward> reward = Reward::Instance();
    if (useForceDance || (reward && reward->ContainsReward())) {
        const DancingFormation* const formation = reward && reward->FormationUnlocked()
                                                      ? reward->GetDanceFormation()
                                                      : DancingManager::GetSpecificFormation("Line");
        const int move =
            reward && reward->MoveUnlocked() ? reward->GetDanceMoveIndex() : DancingManager::GetSequence()[0];
        // The coroutine gets plain numbers, because the reward is destroyed below while Begin is
        // still waiting. A formation that is not found gives 0 dancers, and then no show starts.
        Start(Begin(formation ? formation->positions.size() : 0, move));
    }
    if (reward) reward->Owner().Destroy();
}

Task ForceDance::Begin(size_t dancerCount, int moveIndex) {
    co_await Frames(SETTLING_FRAMES);
    for (BaseAnimalBehaviour* animal : AnimalController::Animals()) {
        if (!animal->IsIn({AnimalState::InBed, AnimalState::Sleeping})) unicorns.emplace_back(animal);
    }
    if (dancerCount == 0 || unicorns.empty()) co_return;

    for (size_t place = 0; place < unicorns.size(); ++place) {
        auto& animal = unicorns[place]->Owner().RequireComponent<UnicornBehaviour>();
        animal.CancelJump();
        animal.DanceMove(moveIndex);
        if (place < dancerCount) {
            // With the default start of -10 and offset of 2, place 3 is at x = -10 + 2 * 3 = -4.
            animal.SetPosition(dancePosStart + Vec3(dancePosOffset * static_cast<float>(place), 0, 0));
        } else {
            MoveOffStage(animal);
        }
    }
    for (const auto& clip : soundEffects) SoundController::PlaySound(clip);
    CameraMovement::SetPosition(dancePosStart.x + CAMERA_OFFSET, false);
    SetShowOn(true);
}

void ForceDance::MoveOffStage(BaseAnimalBehaviour& animal) const {
    if (!IsInside(animal.Position().x, scenePositionRange)) return;
    // A drawn destination may lie on the stage as well, so the tries are limited. If all 20 do,
    // the animal stays where it is.
    for (int draw = 0; draw < MAX_DESTINATION_DRAWS; ++draw) {
        const Vec2 spot = BaseRoomController::NewDestinationForAnimal(animal);
        if (IsInside(spot.x, scenePositionRange)) continue;
        // The spot's second coordinate is a depth. The height is capped first and the depth is
        // then derived from it, so that the two still belong together.
        const float y = std::min(RoomRestrictions::GetYFromZ(spot.y), OUTSIDE_SCENE_MAX_POS_Y);
        return animal.SetPosition({spot.x, y, RoomRestrictions::GetZFromY(y)});
    }
}

void ForceDance::Tick() {
    if (!forceDanceWorking || (unicorns.front() && unicorns.front()->IsDancing())) return;
    // An animal that has already stopped dancing keeps its state, and a handle that has become
    // null is skipped.
    for (BaseAnimalBehaviour* animal : std::exchange(unicorns, {})) {
        if (animal && animal->IsDancing()) animal->SetState(AnimalState::Walking);
    }
    SetShowOn(false);
}

void ForceDance::SetShowOn(bool on) {
    forceDanceWorking = on;
    if (const auto camera = CameraMovement::Instance()) camera->DraggingAllowed(!on);
    lighting->CharacterLighting(on);
    Log::Info("Show eggs: {}", !on);
    for (BaseBabyBehaviour* baby : AnimalController::BabyAnimals()) baby->Show(!on);
}

}  // namespace game::inline room
