// The part of AnimalController that keeps the eggs and newborns.

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/core/Random.h"
#include "game/creatures/adults/BaseAnimalBehaviour.h"
#include "game/creatures/babies/BaseBabyBehaviour.h"
#include "game/creatures/beds/BedBehaviour.h"
#include "game/creatures/roster/AnimalController.h"
#include "game/economy/matching/Machine.h"
#include "game/frame/audio/SoundController.h"
#include "game/frame/camera/CameraMovement.h"
#include "game/frame/progress/PlayerDataManager.h"
#include "game/frame/progress/Saveable.h"
#include "game/frame/rooms/BaseRoomController.h"
#include "game/frame/rooms/World.h"
#include "game/room/toys/ToyBase.h"
#include "game/room/toys/loose/LavaLampToy.h"
#include "game/ui/analytics/AnalyticsTracker.h"
#include "game/ui/timers/CountdownSpacing.h"
#include "game/ui/timers/Timer.h"

namespace game::inline creatures {

namespace {

// The two limits between which an ordinary egg's z is drawn, so neighbouring eggs do not stand in
// one straight row.
constexpr Vec2 EGG_DEPTHS{-3.5f, -3};
constexpr float SPECIAL_EGG_DEPTH = -2;

// Takes y from the depth, so that whatever is placed at this z stands on the floor there.
Vec3 OnTheFloor(float x, float z) {
    return {x, RoomRestrictions::GetYFromZ(z), z};
}

}  // namespace

// The unlock is tracked after Spawn and only when it reports that an object was made; without a
// roster neither happens.
void AnimalController::SpawnAnimal(UnicornTypes kind, bool isSpecial, int eggPosIndex,
                                   bool doNotIncreaseTimersForFutureAnimals, std::optional<Vec3> origin) {
    if (Instance() && Instance()->Spawn(kind, isSpecial, eggPosIndex, doNotIncreaseTimersForFutureAnimals, origin))
        AnalyticsTracker::TrackPetUnlockTime(kind);
}

bool AnimalController::Spawn(UnicornTypes kind, bool isSpecial, int eggPosIndex, bool isFree,
                             std::optional<Vec3> origin) {
    // An owned kind leaves here, before Register, so it gets no second record or id, and neither
    // the sound nor the view's move.
    if (PlayerDataManager::AnimalExists(kind)) return TryLoadSingleUnicorn(kind);

    if (!isSpecial) SoundController::PlaySound(Sounds::Buy);
    // The place must be found before Register saves the egg, because GetEggXPos compares the
    // babies present with those owned. With eggs in slots 0 and 2, two are present and two owned,
    // so the search starts at 0 and finds slot 1 free. Registered first, three would be owned, the
    // search would start at index 2 and the gap would stay empty.
    const Vec3 position = isSpecial ? GetSpecialSpawnPosition(eggPosIndex) : NextEggPosition();
    CreateBaby(Register(kind, AnimalLifeTypes::Egg, isFree), position, origin);
    BaseRoomController::ExtendRoomWidth();
    // A flying egg takes the view to its slot itself.
    if (!origin) CameraMovement::SetPosition(position.x, true);
    // A scene may have no world, or a world without a machine; then there is no hint to refresh.
    if (World::Instance() && World::Instance()->machine) World::Instance()->machine->RefreshHint();
    return true;
}

// Puts a baby that the player already owns into the next free slot and keys its Saveable by its
// kind. An egg that Spawn has just laid gets no Saveable on this path.
void AnimalController::LoadBaby(const AnimalData& data) {
    CreateBaby(data, NextEggPosition()).Owner().AddComponent<Saveable>().key = KindKey(data.type);
}

BaseBabyBehaviour& AnimalController::CreateBaby(const AnimalData& data, Vec3 position, std::optional<Vec3> origin) {
    // `at` throws if the kind's body has no baby template, before anything is made or added to the
    // list.
    const Template& body = babyTemplates.at(AnimalData::GetUnicornCategoryFromUnicornType(data.type));
    auto& baby = Instantiate<BaseBabyBehaviour>(body, position, animalsSpawnParent.Get());
    baby.Owner().SetName("Baby_" + KindKey(data.type));
    babyAnimals.emplace_back(baby);
    if (origin) baby.ComeOutOf(*origin);
    baby.SetAnimalData(data);
    return baby;
}

// An index outside the table, such as NEXT_FREE_SLOT, ends at the next free x but still at the
// present's depth. Without a roster the answer is the zero vector.
Vec3 AnimalController::GetSpecialSpawnPosition(int eggPosIndex) {
    return Instance() ? OnTheFloor(Instance()->GetEggXPos(eggPosIndex), SPECIAL_EGG_DEPTH) : Vec3(0);
}

Vec3 AnimalController::NextEggPosition() const {
    return OnTheFloor(GetEggXPos(NEXT_FREE_SLOT), Random::Range(EGG_DEPTHS));
}

// Gives the x of an existing slot as it stands, without asking whether an egg is there already.
// Any other number starts a search for the first slot that is within the walls and free.
float AnimalController::GetEggXPos(int slot) const {
    if (slot >= 0 && slot < std::ssize(eggPositions)) return eggPositions[slot];

    // While the room is still loading its eggs, the slots before this one have just been filled.
    const auto present = BabyAnimals();
    const int owned = PlayerDataManager::GetAnimalsCount(AnimalLifeTypes::Egg) +
                      PlayerDataManager::GetAnimalsCount(AnimalLifeTypes::Newborn);
    // A slot that lies beyond this room's walls, or too near one, is passed over as a taken one is, and keeps its
    // number: the same list serves every room, and the present's slot stays where it is asked for.
    const Vec2 inside = BaseRoomController::LayingSpan(EGG_CLEARANCE);
    // With five owned and two present, the room is still loading and the search starts at index 2.
    // Once all owned are present it starts at 0, so slots given up by grown creatures are used
    // again. The start is only a shortcut: if slot 0 lay beyond a wall, the two babies would stand
    // in slots 1 and 2, and the test below would move on to 3.
    for (size_t index = std::ssize(present) < owned ? present.size() : 0; index < eggPositions.size(); ++index) {
        const float x = eggPositions[index];
        if (x < inside.x || x > inside.y) continue;
        // Only x counts, not depth, and the limit itself is free: a baby at 5 blocks a slot at 4.5
        // but not one at 4.
        const auto isInTheWay = [x](const auto* baby) { return std::abs(baby->Position().x - x) < EGG_CLEARANCE; };
        if (std::ranges::none_of(present, isInTheWay)) return x;
    }
    // Reached when every slot searched is taken or outside the walls, or the table is empty. The
    // egg then goes to the middle, whatever stands there.
    return 0;
}

// Gathers the countdowns anew each frame in two groups, eggs and beds, and has each spaced within
// itself while both keep off the same faces.
void AnimalController::LateTick() {
    if (!IsInstance()) return;
    std::vector<Timer*> countdowns;
    for (const BaseBabyBehaviour* const baby : BabyAnimals()) countdowns.push_back(baby->Countdown());
    // Those over the beds float far above the eggs' and are spaced among themselves: two sleepers side by side have
    // their countdowns only a step apart, however the eggs below stand.
    std::vector<Timer*> bedCountdowns;
    for (const BedBehaviour* const bed : Object::FindComponents<BedBehaviour>())
        std::ranges::copy(bed->Countdowns(), std::back_inserter(bedCountdowns));
    // A baby or bed may have no countdown, so the lists can hold null, which counts as not
    // showing.
    const auto isShowing = [](const Timer* countdown) { return countdown && countdown->showing; };
    const bool anyShowing = std::ranges::any_of(countdowns, isShowing) || std::ranges::any_of(bedCountdowns, isShowing);
    // A toy is looked at in the face, so no countdown hides it.
    std::vector<Rect> faces;
    // Searching the scene for toys is spared while no countdown shows; the faces then stay empty.
    if (anyShowing) {
        for (const ToyBase* const toy : Object::FindComponents<ToyBase>()) {
            if (const Rect face = toy->FaceBounds(); !face.IsEmpty()) faces.push_back(face);
        }
        for (const LavaLampToy* const lamp : Object::FindComponents<LavaLampToy>()) {
            if (const Rect face = lamp->FaceBounds(); !face.IsEmpty()) faces.push_back(face);
        }
    }
    CountdownSpacing::KeepApart(countdowns, faces);
    CountdownSpacing::KeepApart(bedCountdowns, faces);
}

// Builds a fresh list on each call, leaving out handles whose baby is gone and babies that have
// grown past newborn. Callers loop over this copy, so a change to the roster's own list during the
// loop does not disturb them.
std::vector<BaseBabyBehaviour*> AnimalController::BabyAnimals() {
    std::vector<BaseBabyBehaviour*> living;
    if (!Instance()) return living;
    for (BaseBabyBehaviour* const baby : Instance()->babyAnimals) {
        if (baby && IsEggOrNewborn(baby->Stage())) living.push_back(baby);
    }
    return living;
}

int AnimalController::HatchedNewbornsCount() {
    return static_cast<int>(std::ranges::count(BabyAnimals(), AnimalLifeTypes::Newborn, &BaseBabyBehaviour::Stage));
}

Vec2 AnimalController::GetBabyAnimalsMinMax() {
    // Starting from 0 means that eggs at 2 and 5 give 0 to 5, and no eggs give 0 to 0.
    Vec2 span{0};
    for (const BaseBabyBehaviour* const baby : BabyAnimals())
        span = {std::min(span.x, baby->Position().x), std::max(span.y, baby->Position().x)};
    return span;
}

// Babies are asked first, so a kind that is found among both counts as its baby stage.
AnimalLifeTypes AnimalController::GetAnimalLifeType(UnicornTypes kind) {
    for (const BaseBabyBehaviour* const baby : BabyAnimals()) {
        if (baby->Kind() == kind) return baby->Stage();
    }
    return FindAnimalByType(kind) ? AnimalLifeTypes::Adult : AnimalLifeTypes::Null;
}

bool AnimalController::AnimalExists(UnicornTypes kind, AnimalLifeTypes stage) {
    const AnimalLifeTypes present = GetAnimalLifeType(kind);
    if (present == AnimalLifeTypes::Null) return false;
    // Compares only whether each side is adult. With a newborn present, asking for Egg gives true,
    // since neither is adult, and asking for Adult gives false.
    return stage == AnimalLifeTypes::Null || (stage == AnimalLifeTypes::Adult) == (present == AnimalLifeTypes::Adult);
}

void AnimalController::SetBabyCollidersActive(bool active) {
    for (BaseBabyBehaviour* const baby : BabyAnimals()) baby->SetColliderActive(active);
}

void AnimalController::CheckForEggsTimerDecrease() {
    for (BaseBabyBehaviour* const baby : BabyAnimals()) baby->UpdateTimer();
}

// Goes through newborns as well as eggs, since BabyAnimals gives both.
void AnimalController::EndEggTimers() {
    for (BaseBabyBehaviour* const baby : BabyAnimals()) baby->RemoveTimer();
}

}  // namespace game::inline creatures
