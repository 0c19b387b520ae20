/*
 * Fills a room with the player's creatures, keeps handles to the adults and answers questions
 * about them. `Validate` checks the content, `OnCreated` holds on to the rigs that adults will
 * need, and `Initialize` loads the creatures and then lets the rigs go. What a creature is lives
 * in saved data under keys made from its kind, while `animals` lists those standing in the room.
 * Most lookups and moves go through `Animals()`, which passes over any that are gone.
 */
#include "game/creatures/roster/AnimalController.h"

#include "engine/core/Random.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/rig/RigData.h"
#include "game/creatures/adults/BaseAnimalBehaviour.h"
#include "game/creatures/animation/adult/AdultRigs.h"
#include "game/creatures/animation/base/Puppet.h"
#include "game/creatures/babies/NewbornUnicornAnimations.h"
#include "game/economy/KindCatalogue.h"
#include "game/economy/gifts/DailyBonusController.h"
#include "game/frame/progress/PlayerDataManager.h"
#include "game/frame/rooms/BaseRoomController.h"
#include "game/frame/rooms/RoomEntrance.h"
#include "game/frame/utils/RandomHelper.h"
#include "game/ui/analytics/AnalyticsTracker.h"
#include "sdk/core/SavedData.h"
#include "sdk/core/utils/MathUtils.h"

namespace game::inline creatures {

namespace {

// The number that the next registered creature gets. It is kept in `SavedData`, while the count of
// free animals is kept in `Preferences`.
constexpr std::string_view NEXT_ID_KEY = "AnimalId";
constexpr std::string_view FREE_ANIMALS_KEY = "FreeAnimalsSpawned";

/// How many adults the main room shows once there is an arcade for the others to be in.
constexpr int MAIN_ROOM_LIMIT = 15;
// How far inside a side wall a creature's x must stay.
constexpr float WALL_CLEARANCE = 1;
/// Two creatures nearer than this in x, with their feet nearer than `BODY_HEIGHT` in height on the screen, are drawn
/// one in the other.
constexpr float BODY_WIDTH = 2.5f;
constexpr float BODY_HEIGHT = 2;
/// How far either side of its x a creature is drawn, its tail and all.
constexpr float HALF_BODY_WIDTH = 1.5f;

// Reached through `Global` and not through the controller, so listeners can subscribe while there
// is no instance.
struct State {
    Event<> onNewAnimalAdded;
};

// The depth is limited first and the height taken from the result, so that the two agree. The x is
// passed through as it is, and callers must keep it between the walls.
Vec3 OnTheFloor(float x, float depth) {
    const float z = BaseRoomController::ApplyPosRestrictions({x, 0, depth}).z;
    return {x, RoomRestrictions::GetYFromZ(z), z};
}

// Coordinates are saved as text, and a missing one reads as 0. The height is not read at all but
// worked out again from the depth.
Vec3 GetPositionOfAnimalByType(UnicornTypes kind) {
    const auto read = [kind](std::string_view axis) {
        return MathUtils::ParseFloat(SavedData::GetString(KindKey(kind, axis), "0"));
    };
    return OnTheFloor(read("x"), read("z"));
}

}  // namespace

void AnimalController::Describe(Fields& fields) {
    fields.Required("animalsSpawnParent", animalsSpawnParent);
    fields.Required("adultTemplates", adultTemplates);
    fields.Required("babyTemplates", babyTemplates);
    fields.Optional("animalScaleMultiplier", animalScaleMultiplier);
    // 0 stands for no limit. `LoadVivlets` ignores this value in the main room once the arcade is
    // unlocked.
    fields.Optional("maxLoadedAnimals", maxLoadedAnimals);
    fields.Required("eggPositions", eggPositions);
    fields.Required("timersEggHatch", timersEggHatch);
}

void AnimalController::Validate() {
    // `PRESENT_SLOT` is used as an index, so the list must be longer than it.
    if (std::ssize(eggPositions) <= PRESENT_SLOT)
        throw ContentError(fmt::format("eggPositions needs {} or more slots", PRESENT_SLOT + 1));
    // Eggs nearer than this stand in each other, and a slot beside a present is never found free.
    std::vector<float> slots = eggPositions;
    // Once sorted, the closest pair are neighbours, so comparing each slot with the next is
    // enough: 4, 0, 1 becomes 0, 1, 4. A copy is sorted because slots are known by their index in
    // `eggPositions`.
    std::ranges::sort(slots);
    const auto crowded = std::ranges::adjacent_find(slots, [](float a, float b) { return b - a < EGG_CLEARANCE; });
    if (crowded != slots.end())
        throw ContentError(
            fmt::format("the egg slots at x {} and {} are less than {} apart", crowded[0], crowded[1], EGG_CLEARANCE));
    if (timersEggHatch.empty()) throw ContentError("timersEggHatch needs one or more entries");
    for (const UnicornCategory body : ADULT_BODIES) RequireBodies(body);
}

// Builds an adult and an egg of the body to look inside them, so that a wrong template is reported
// when content is checked and not when a creature is first loaded.
void AnimalController::RequireBodies(UnicornCategory body) const {
    const auto templateOf = [body](const std::map<UnicornCategory, Template>& templates, std::string_view field) {
        const auto found = templates.find(body);
        if (found == templates.end()) throw ContentError(fmt::format("{} needs {}", field, EnumName(body)));
        return found->second;
    };
    // Composed skins go by slot numbers, so every adult of a body must be on that body's one rig.
    const Construction adult(*templateOf(adultTemplates, "adultTemplates"));
    const Puppet* puppet = adult.Roots().front()->GetComponentInChildren<Puppet>(Search::All);
    // Each test needs the one before it: a puppet, then its skeleton, then the path of the rig
    // that skeleton uses.
    if (!puppet || !puppet->SkeletonComponent() || puppet->SkeletonData().path != AdultRig(body)->path)
        throw ContentError(
            fmt::format("the {} adult must be a puppet on the rig '{}'", BodyName(body), AdultRig(body)->path));
    const Construction baby(*templateOf(babyTemplates, "babyTemplates"));
    const auto* newborn = baby.Roots().front()->GetComponentInChildren<NewbornUnicornAnimations>(Search::All);
    if (!newborn) throw ContentError(fmt::format("the {} egg needs a puppet", BodyName(body)));
    newborn->RequireSkinsOf(body);
}

void AnimalController::OnCreated() {
    Manager::OnCreated();
    // A controller that did not become the instance holds no rigs.
    if (!IsInstance()) return;
    // The last scene's creatures may have been all that held these rigs, which the change of scene would free before
    // the adults here are loaded, to be read again at length. Held from before then, the adults share them instead.
    for (const UnicornCategory body : ADULT_BODIES) {
        const auto isAdultOfBody = [body](UnicornTypes kind) {
            return AnimalData::GetUnicornCategoryFromUnicornType(kind) == body && PlayerDataManager::IsAdult(kind);
        };
        // Goes by the kinds that are grown up in the player's record, so it may hold a rig whose
        // adults are then left out of this room. That costs nothing for long, as `Initialize`
        // drops them all.
        if (std::ranges::any_of(AllKinds(), isAdultOfBody)) adultRigs.push_back(AdultRig(body));
    }
}

void AnimalController::Initialize() {
    LoadVivlets();
    // Not before the loading is done: by now each adult in the room holds its own rig, and rigs
    // that nobody uses can be freed.
    adultRigs.clear();
    if (DailyBonusController::IsDailyBonusRewardAvailable()) {
        SpawnAnimal(KindCatalogue::KindFrom(UnicornUnlockType::DailyBonus), false, NEXT_FREE_SLOT, true);
        // Marked after the spawn, so that the next visit does not give the same reward again.
        DailyBonusController::SetDailyBonusRewardClaimed(true);
    }
    BaseRoomController::ExtendRoomWidth();
}

// Eggs and newborns are loaded whatever the limit, which applies to adults. The selected animal
// comes first, so that it is present however the shuffle falls.
void AnimalController::LoadVivlets() {
    const bool inMainRoom = BaseRoomController::GetRoomType() == RoomType::Main;
    const int limit =
        inMainRoom && RoomEntrance::IsEntranceUnlocked(RoomType::Arcade) ? MAIN_ROOM_LIMIT : maxLoadedAnimals;
    // Without a limit, sleeping creatures are loaded as well.
    if (limit == 0) {
        for (const UnicornTypes kind : AllKinds()) TryLoadSingleUnicorn(kind);
        return;
    }

    int placesLeft = limit;
    if (const auto selected = AnimalSelection::TryGetSelectedAnimal()) {
        // Takes a place whatever its stage: with a limit of 15, up to 14 adults join it. If it
        // turns up again among the candidates, it is refused as already present and uses no second
        // place.
        TryLoadSingleUnicorn(selected->selectedUnicornType);
        --placesLeft;
    }

    std::vector<UnicornTypes> candidates;
    for (const UnicornTypes kind : AllKinds()) {
        if (IsEggOrNewborn(PlayerDataManager::GetAnimalLifeType(kind))) {
            // Outside the main room, sleeping adults are passed over. Kinds the player does not
            // own may also become candidates; they fail to load and take no place.
            TryLoadSingleUnicorn(kind);
        } else if (inMainRoom || !PlayerDataManager::IsVivletAsleep(kind)) {
            candidates.push_back(kind);
        }
    }
    // A generator of its own, seeded by one draw, so that the number of candidates does not shift the numbers that
    // the rest of the room draws after it.
    Generator order(Random::Shared().Bits());
    candidates = ListUtility::Shuffle(std::move(candidates), order);
    for (const UnicornTypes kind : candidates) {
        // A place is used up only by a creature that really appeared, so a refused candidate makes
        // room for the next one in the shuffled order.
        if (placesLeft > 0 && TryLoadSingleUnicorn(kind)) --placesLeft;
    }
}

// True only if this call brought the creature in. One that is already present gives false, which
// is what lets `LoadVivlets` count places correctly.
bool AnimalController::TryLoadSingleUnicorn(UnicornTypes kind) {
    if (AnimalExists(kind)) return false;
    const AnimalLifeTypes stage = PlayerDataManager::GetAnimalLifeType(kind);
    if (IsEggOrNewborn(stage)) {
        LoadBaby(SavedRecord(kind, stage));
    } else if (stage == AnimalLifeTypes::Adult) {
        // Adults return to where they were saved and go on saving their position.
        LoadAdult(GetPositionOfAnimalByType(kind), kind, true, true);
    }
    return AnimalExists(kind);
}

// Keeps to one adult of a kind: if there is one already, it is returned where it stands, and the
// position and both flags are ignored.
BaseAnimalBehaviour& AnimalController::LoadAdult(Vec3 position, UnicornTypes kind, bool savesPosition, bool fixedY) {
    if (BaseAnimalBehaviour* const present = FindAnimalByType(kind)) return *present;

    // `at` throws for a body without a template; `Validate` has made sure of those in
    // `ADULT_BODIES`.
    const Template& body = adultTemplates.at(AnimalData::GetUnicornCategoryFromUnicornType(kind));
    auto& animal = Instantiate<BaseAnimalBehaviour>(body, position, animalsSpawnParent.Get());
    animal.Owner().SetName("Adult_" + KindKey(kind));
    if (savesPosition) animal.InitSave(KindKey(kind));
    animal.Init(SavedRecord(kind, AnimalLifeTypes::Adult));
    animal.InitStart(fixedY);

    // Listed only after its setup, so that a search through `Animals()` does not meet it before it
    // has its record.
    animals.emplace_back(animal);
    NotifyRoomController();
    // Already so for a creature loaded from the save, but needed for one that was spawned as an
    // adult.
    PlayerDataManager::SetAnimalLifeType(kind, AnimalLifeTypes::Adult);
    return animal;
}

// Reads back the number that `Register` stored for the kind.
AnimalData AnimalController::SavedRecord(UnicornTypes kind, AnimalLifeTypes stage) {
    return {kind, stage, SavedData::GetInt(KindKey(kind, "Number"))};
}

// Hands out numbers in order: if 7 is stored, this creature becomes 7 and 8 is stored for the
// next. Registering a kind twice would give it a new number, so `CreateAnimalData` checks for a
// record first.
AnimalData AnimalController::Register(UnicornTypes kind, AnimalLifeTypes stage, bool isFree) {
    if (isFree) Preferences::SetInt(FREE_ANIMALS_KEY, FreeAnimalsSpawned() + 1);
    const int id = SavedData::GetInt(NEXT_ID_KEY);
    PlayerDataManager::SetAnimalLifeType(kind, stage);
    SavedData::SetInt(KindKey(kind, "Number"), id);
    SavedData::SetInt(NEXT_ID_KEY, id + 1);
    return {kind, stage, id};
}

int AnimalController::FreeAnimalsSpawned() {
    return Preferences::GetInt(FREE_ANIMALS_KEY);
}

// Writes the record without putting a creature in the room. A kind that already has one is left
// alone, so neither the next number nor the free count moves. The last argument is what `Register`
// takes as `isFree`.
void AnimalController::CreateAnimalData(UnicornTypes kind, AnimalLifeTypes stage,
                                        bool doNotIncreaseTimersForFutureAnimals) {
    if (PlayerDataManager::AnimalExists(kind)) return;
    AnalyticsTracker::TrackPetUnlockTime(kind);
    Register(kind, stage, doNotIncreaseTimersForFutureAnimals);
}

// `isForced` is handed on as `savesPosition` and decides nothing else. Gives null when there is no
// controller.
BaseAnimalBehaviour* AnimalController::SpawnAdult(Vec3 position, UnicornTypes kind, bool isForced, bool fixedY) {
    return Instance() ? &Instance()->LoadAdult(position, kind, isForced, fixedY) : nullptr;
}

Event<>& AnimalController::OnNewAnimalAdded() {
    return Global<State>().onNewAnimalAdded;
}

// Acts only on a creature that is in this room now, and does not itself record the new room, as
// the overload with a position does.
void AnimalController::TeleportAnimal(UnicornTypes kind, RoomType room) {
    BaseAnimalBehaviour* const animal = FindAnimalByType(kind);
    if (animal && room != RoomType::Undefined) animal->BeginTeleportingToRoom(room);
}

void AnimalController::TeleportAnimal(UnicornTypes kind, RoomType room, Vec3 position) {
    if (!Instance() || room == RoomType::Undefined) return;
    if (BaseAnimalBehaviour* const animal = FindAnimalByType(kind)) {
        animal->BeginTeleportingToRoom(room);
        // Moved before saving, so that the place stored is the one in the new room and not the one
        // it is leaving.
        animal->SetPosition(position);
        animal->SavePosition();
    } else {
        // A creature that is not here is loaded at the position, with saving turned on.
        SpawnAdult(position, kind, true, true);
    }
    SetAnimalRoom(kind, room);
}

void AnimalController::SetAnimalRoom(UnicornTypes kind, RoomType room) {
    if (Instance()) PlayerDataManager::SetRoomForAnimal(kind, room);
}

// With walls at -10 and 10, a creature at 12 goes to 9. Those already inside are not touched, so
// they keep their height even if they are off the floor. Creatures from the same side can end up
// at the same x; `BringInsideApart` looks for separate places instead.
void AnimalController::AdjustAnimalPosBasedOnRoomBoundaries(Vec3 leftWall, Vec3 rightWall) {
    for (BaseAnimalBehaviour* const animal : Animals()) {
        const Vec3 position = animal->Position();
        const float x = Clamp(position.x, leftWall.x + WALL_CLEARANCE, rightWall.x - WALL_CLEARANCE);
        if (x != position.x) animal->SetPosition(OnTheFloor(x, position.z));
    }
}

// Those inside stay where they are, and each one outside is given the first free place, searching
// inwards from the wall it is beyond.
void AnimalController::BringInsideApart(Vec3 leftWall, Vec3 rightWall) {
    const float lowest = leftWall.x + WALL_CLEARANCE, highest = rightWall.x - WALL_CLEARANCE;
    const auto isOutside = [=](const BaseAnimalBehaviour* animal) {
        return animal->Position().x < lowest || animal->Position().x > highest;
    };
    std::vector<Vec3> taken = BaseRoomController::PlacesKeptClear();
    for (const BaseAnimalBehaviour* animal : Animals())
        if (!isOutside(animal)) taken.push_back(animal->Position());
    // Nor is a place free where the edge of the view would cut the creature in two.
    const Handle<Camera> camera = Camera::Main();
    // With no camera, the edges of the view rule nothing out.
    const Rect view = camera ? camera->ViewBounds() : Rect::Nothing();
    // Refers to `taken` itself, so places given out during the loop below count for the creatures
    // after them.
    const auto isFree = [&taken, camera, view](Vec3 place) {
        if (camera &&
            (std::abs(place.x - view.min.x) < HALF_BODY_WIDTH || std::abs(place.x - view.max.x) < HALF_BODY_WIDTH))
            return false;
        // Too near in both x and height means taken: beside one at x 0 on the same level, 2 is
        // refused and 2.5 is free. The other's height comes from its depth, so one that is in the
        // air still keeps its place on the floor.
        return std::ranges::none_of(taken, [place](Vec3 other) {
            return std::abs(other.x - place.x) < BODY_WIDTH &&
                   std::abs(RoomRestrictions::GetYFromZ(other.z) - place.y) < BODY_HEIGHT;
        });
    };

    for (BaseAnimalBehaviour* const animal : Animals()) {
        if (!isOutside(animal)) continue;
        const bool fromLeft = animal->Position().x < lowest;
        // Steps by a body's width: with `lowest` at -9, one from the left tries -9, -6.5, -4 and
        // so on up to `highest`.
        const float start = fromLeft ? lowest : highest, step = fromLeft ? BODY_WIDTH : -BODY_WIDTH;
        const Vec2 depths = BaseRoomController::WALK_DEPTHS;
        // Its own depth first, then the front, the back and between them.
        const float ownDepth = Clamp(animal->Position().z, depths.x, depths.y);
        // Used if nothing turns out to be free: beside the wall at its own depth, even if it
        // overlaps another there.
        Vec3 place = OnTheFloor(start, ownDepth);
        bool found = false;
        // A whole row is searched before the depth changes, so a creature would sooner go further
        // in than leave its own depth.
        for (const float depth : {ownDepth, depths.x, depths.y, (depths.x + depths.y) / 2}) {
            for (float x = start; !found && x >= lowest && x <= highest; x += step) {
                const Vec3 candidate = OnTheFloor(x, depth);
                if (isFree(candidate)) place = candidate, found = true;
            }
            if (found) break;
        }
        animal->SetPosition(place);
        // Recorded even when it is the fallback, so that later ones avoid it where they can.
        taken.push_back(place);
    }
}

// Gives a fresh list, so loading a creature while walking it does not disturb the loop. The
// pointers are plain ones, good only while those creatures exist. Empty if there is no controller.
std::vector<BaseAnimalBehaviour*> AnimalController::Animals() {
    std::vector<BaseAnimalBehaviour*> living;
    if (!Instance()) return living;
    for (BaseAnimalBehaviour* const animal : Instance()->animals) {
        if (animal) living.push_back(animal);
    }
    return living;
}

// Null if the kind is not in the room, even when the player owns it.
BaseAnimalBehaviour* AnimalController::FindAnimalByType(UnicornTypes kind) {
    for (BaseAnimalBehaviour* const animal : Animals()) {
        if (animal->Kind() == kind) return animal;
    }
    return nullptr;
}

// Goes by the number from `Register`, which unlike the kind is handed out in order of arrival.
BaseAnimalBehaviour* AnimalController::FindAnimalByID(int id) {
    for (BaseAnimalBehaviour* const animal : Animals()) {
        if (animal->Data().id == id) return animal;
    }
    return nullptr;
}

}  // namespace game::inline creatures
