/*
 * Lets adults sleep in the seats of a bed and sends them off tired when their time is up. A
 * creature comes in through TrySeat, and BeginEquip claims the seat; Tick then carries it through
 * the jump in, the sleep and the jump out, guided by its animalBedState. FinalizeEquip saves the
 * sleeper with its start and end times, from which RestoreSeat puts it back to bed at the next
 * start. A seat counts as taken from BeginEquip until FinalizeRemove, so during both jumps too.
 */
#include "game/creatures/beds/BedBehaviour.h"

#include <fmt/format.h>

#include "engine/core/WallClock.h"
#include "game/creatures/adults/BaseAnimalBehaviour.h"
#include "game/creatures/roster/AnimalController.h"
#include "game/frame/audio/SoundController.h"
#include "game/frame/colliders/HoverFeedback.h"
#include "game/frame/progress/PlayerDataManager.h"
#include "game/frame/rooms/BaseRoomController.h"
#include "game/ui/timers/Timer.h"
#include "sdk/core/SavedData.h"

namespace game::inline creatures {

namespace {

/// How far in front of the bed a sleeper lands.
constexpr float EXIT_DISTANCE = 5;
constexpr float COOLDOWN = 60;
constexpr float HURRIED_CLIP_SPEED = 2;

}  // namespace

// The whole-number division rounds the square of the count down to a full ten. With 3 adults, 9 /
// 10 * 10 + 10 gives 10 seconds; with 7, 49 becomes 40 and the result is 50. It is never below 10.
int BedBehaviour::GetSleepTime() {
    const int adults = AnimalController::TotalAnimalCount();
    return adults * adults / 10 * 10 + 10;
}

void BedBehaviour::Seat::Describe(Fields& fields) {
    fields.Required("place", place);
    fields.Required("timer", timer);
}

void BedBehaviour::Describe(Fields& fields) {
    fields.Required("seats", seats);
    fields.Required("bedType", bedType);
    fields.Required("hoverFeedback", hoverFeedback);
}

void BedBehaviour::OnCreated() {
    // Only the depth is moved by hand; the height is then taken from the floor at that depth.
    exitPos = Owner().Position() - Vec3(0, 0, EXIT_DISTANCE);
    exitPos.y = RoomRestrictions::GetYFromZ(exitPos.z);
}

void BedBehaviour::OnStarted() {
    for (int seat = 0; seat < std::ssize(seats); ++seat) {
        seats[seat].timer->Hide();
        if (PlayerDataManager::GetBedSeatActive(seat, bedType)) RestoreSeat(seat);
    }
    UpdateHoverFeedback();
}

std::string BedBehaviour::SleeperKey(int seat) const {
    return fmt::format("BedSeat{}Animal{}", seat, bedType);
}

// Puts the saved sleeper back without a jump, with the timer running between its saved times. The
// seat is given up instead if the creature is not found, its time is over, it is under manual
// control or BeginEquip refuses it.
void BedBehaviour::RestoreSeat(int seat) {
    PlayerDataManager::TryFixBedDate(seat, bedType, static_cast<float>(GetSleepTime()));
    const DateTime end = PlayerDataManager::GetBedSeatEndTime(seat, bedType);
    const bool isOver = WallClock::Now() > end;
    const auto kind = static_cast<UnicornTypes>(SavedData::GetInt(SleeperKey(seat)));
    BaseAnimalBehaviour* const animal = AnimalController::FindAnimalByType(kind);

    if (animal && !isOver && animal->State() != AnimalState::ManualControl) {
        animal->InitBedSeatData(seat, true, false);
        if (BeginEquip(*animal, true)) {
            animal->UpdateTeleportStatus();
            animal->SetPosition(seats[seat].place->Position());
            seats[seat].timer->Show();
            seats[seat].timer->SetTime(end, PlayerDataManager::GetBedSeatStartTime(seat, bedType));
            return LieDown(seats[seat]);
        }
    }
    PlayerDataManager::SetBedSeatActive(seat, bedType, false);
    PlayerDataManager::RemoveSleepingVivlet(kind);
    // One that slept to the end while the game was closed gets its cooldown here, as
    // FinalizeRemove would have given it. One that lost its seat for another reason does not.
    if (animal && isOver) Tire(*animal);
}

void BedBehaviour::OnOverlapBegin(Collider& other) {
    using enum AnimalState;
    auto* const animal = other.GetComponent<BaseAnimalBehaviour>();
    // Nobody is let in before OnStarted, or a creature could take a seat that RestoreSeat is about
    // to fill.
    if (!HasStarted() || !animal || animal->interactType == InteractionTypes::StrongSwipe) return;
    if (!animal->IsIn({InToy, WaitingForFood, InteractingWithFairy, Dragging})) TrySeat(*animal, true);
}

bool BedBehaviour::TrySeat(BaseAnimalBehaviour& animal, bool enterOnCollision) {
    if (animal.animalBedState != AnimalBedState::Empty) return false;
    for (int seat = 0; seat < std::ssize(seats); ++seat) {
        if (!IsSeatEmpty(seat)) continue;
        // BeginEquip reads the seat number and the way of entering from this data, so it must be
        // set first.
        animal.InitBedSeatData(seat, true, enterOnCollision);
        // Only the first free seat is tried, as the reasons for BeginEquip to refuse have nothing
        // to do with which seat it is.
        return BeginEquip(animal, false);
    }
    return false;
}

// All refusals come before the first change, so a false leaves both the seat and the creature's
// state as they were.
bool BedBehaviour::BeginEquip(BaseAnimalBehaviour& animal, bool equipLoad) {
    if (!animal.CanInteract() || !animal.CanUseObject(Owner())) return false;
    if (animal.IsIn({AnimalState::InToy, AnimalState::InBed})) return false;

    seats[animal.bedData.seat].animal = animal;
    animal.SetState(AnimalState::InBed);
    animal.SetBodyTimeScale(HURRIED_CLIP_SPEED);
    animal.sphereCollider->SetTrigger(true);
    animal.Owner().SetParent(&Owner());
    if (!equipLoad && !animal.bedData.enterOnCollision) {
        animal.jumpState = JumpState::InAir;
        animal.PlayAnimation(Animations::InTheAir, Playback::Loop);
    }
    // Equipped makes Tick skip the jump and watch the timer at once.
    animal.animalBedState = equipLoad ? AnimalBedState::Equipped : AnimalBedState::Equipping;
    PlayerDataManager::AddSleepingVivlet(animal.Kind());
    return true;
}

void BedBehaviour::Tick() {
    for (int index = 0; index < std::ssize(seats); ++index) {
        Seat& seat = seats[index];
        if (!seat.animal) continue;
        BaseAnimalBehaviour& animal = *seat.animal;

        if (animal.animalBedState == AnimalBedState::Equipping) {
            animal.UpdateTeleportStatus();
            animal.PerformJumpUpdate(animal.Position(), seat.place->Position(), [&] { FinalizeEquip(index); });
        } else if (animal.animalBedState == AnimalBedState::Removing) {
            // The jump out starts from the seat and not from where the creature is now, unlike the
            // jump in.
            animal.PerformJumpUpdate(seat.place->Position(), exitPos, [&] { FinalizeRemove(index); });
        } else if (seat.timer->IsDone()) {
            BeginRemove(seat);
        }
    }
}

// The sleep is counted and saved from the landing, not from the start of the jump. A creature
// still in the air when the game closes is therefore not restored to the bed.
void BedBehaviour::FinalizeEquip(int index) {
    Seat& seat = seats[index];
    seat.animal->animalBedState = AnimalBedState::Equipped;
    LieDown(seat);
    PlayerDataManager::SetBedSeatActive(index, bedType, true);
    SavedData::SetInt(SleeperKey(index), static_cast<int>(seat.animal->Kind()));

    // Read once, so that the timer and the saved times agree exactly.
    const DateTime now = WallClock::Now();
    const DateTime end = now.AddSeconds(GetSleepTime());
    seat.timer->Show();
    seat.timer->SetTime(end, now);
    PlayerDataManager::SetBedSeatStartTime(index, bedType, now);
    PlayerDataManager::SetBedSeatEndTime(index, bedType, end);
    UpdateHoverFeedback();
}

// Used both after a jump and by RestoreSeat, so it leaves the timer and the saved data to its
// callers.
void BedBehaviour::LieDown(Seat& seat) {
    seat.animal->Sleep();
    seat.animal->PlayAnimation(Animations::Lay, Playback::Loop);
    seat.animal->PlayAnimation(Animations::EyesClose, Playback::Once);
    seat.snore = SoundController::PlayLoopSound(Sounds::AnimalSleeping, true, seat.animal->Position().x);
}

// The creature stays in the seat until it has landed outside, which keeps others from being sent
// there meanwhile.
void BedBehaviour::BeginRemove(Seat& seat) {
    seat.timer->Hide();
    SoundController::StopLoopSound(seat.snore);
    seat.animal->PlayAnimation(Animations::Neutral, Playback::Once);
    seat.animal->animalBedState = AnimalBedState::Removing;
    PlayerDataManager::RemoveSleepingVivlet(seat.animal->Kind());
}

void BedBehaviour::FinalizeRemove(int seat) {
    // Empties the seat first, so that UpdateHoverFeedback at the end no longer counts this
    // creature.
    BaseAnimalBehaviour& animal = *std::exchange(seats[seat].animal, nullptr);
    animal.animalBedState = AnimalBedState::Removed;
    animal.UpdateTeleportStatus();
    Tire(animal);
    animal.SetState(AnimalState::Walking);
    animal.sphereCollider->SetTrigger(false);
    animal.SetParent(BaseRoomController::GameParent());
    // Set last: until then TrySeat turns the creature away, so it cannot be put back to bed
    // halfway through leaving.
    animal.animalBedState = AnimalBedState::Empty;

    PlayerDataManager::SetBedSeatActive(seat, bedType, false);
    UpdateHoverFeedback();
}

void BedBehaviour::Tire(BaseAnimalBehaviour& animal) {
    animal.coolDownTimer->Reset();
    animal.coolDownTimer->StartTimer(&Owner(), COOLDOWN);
}

std::vector<Timer*> BedBehaviour::Countdowns() const {
    std::vector<Timer*> countdowns;
    countdowns.reserve(seats.size());
    for (const Seat& seat : seats) countdowns.push_back(seat.timer.Get());
    return countdowns;
}

void BedBehaviour::UpdateHoverFeedback() {
    // One taken seat is enough to turn hovering off for the whole bed, even if others are free.
    hoverFeedback->canHover = std::ranges::none_of(seats, [](const Seat& seat) { return seat.animal != nullptr; });
}

}  // namespace game::inline creatures
