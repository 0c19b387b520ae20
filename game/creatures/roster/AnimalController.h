#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/content/Template.h"
#include "game/creatures/AnimalData.h"
#include "game/creatures/animation/adult/AdultRigs.h"
#include "game/frame/RoomType.h"
#include "game/frame/Singleton.h"

namespace game::inline creatures {

class BaseAnimalBehaviour;
class BaseBabyBehaviour;

/// The creatures that are present in a room, at most one of each kind. Without a roster in the scene, the static
/// operations do nothing and give a neutral answer.
class AnimalController final : public Manager<AnimalController> {
public:
    static constexpr int NEXT_FREE_SLOT = -1;
    /// The egg slot where presents are laid: the portal's and the arcade's.
    static constexpr int PRESENT_SLOT = 29;

    /// Lays the egg of a kind that is new to the player, and shows it; an owned kind is only loaded, if it is not here.
    /// A special egg is a present: it stands a little further back, in the slot that is asked for. With `origin`, the
    /// egg comes flying out of there to its slot, and the view goes along from where it is.
    static void SpawnAnimal(UnicornTypes kind, bool isSpecial, int eggPosIndex,
                            bool doNotIncreaseTimersForFutureAnimals, std::optional<Vec3> origin = std::nullopt);
    /// Makes a kind the player's without making an object. Needs no roster; does nothing if the kind is owned.
    static void CreateAnimalData(UnicornTypes kind, AnimalLifeTypes stage, bool doNotIncreaseTimersForFutureAnimals);
    /// Gives the adult of this kind, made at `position` if it is not here yet. Only one made `isForced` saves its place
    /// during this visit; with `fixedY` it is stood on the floor.
    static BaseAnimalBehaviour* SpawnAdult(Vec3 position, UnicornTypes kind, bool isForced, bool fixedY);
    /// For whoever makes a creature grow up to raise.
    static Event<>& OnNewAnimalAdded();

    static void TeleportAnimal(UnicornTypes kind, RoomType room);
    /// Also brings it to `position`, loading it if need be, and records the room as its own.
    static void TeleportAnimal(UnicornTypes kind, RoomType room, Vec3 position);
    static void SetAnimalRoom(UnicornTypes kind, RoomType room);
    /// Brings adults that were saved beyond the walls back inside, each just inside its wall.
    static void AdjustAnimalPosBasedOnRoomBoundaries(Vec3 leftWall, Vec3 rightWall);
    /// Brings adults that stand beyond the walls inside, each along the floor inward from its wall to the first place
    /// where it is drawn in no other creature, nor over a place the room keeps clear, nor cut by the edge of the view,
    /// within the walking depths; with no such place left, just inside its wall.
    static void BringInsideApart(Vec3 leftWall, Vec3 rightWall);

    /// The adults, in the order they came.
    static std::vector<BaseAnimalBehaviour*> Animals();
    static int TotalAnimalCount() { return static_cast<int>(Animals().size()); }
    static BaseAnimalBehaviour* FindAnimalByType(UnicornTypes kind);
    static BaseAnimalBehaviour* FindAnimalByID(int id);

    /// The eggs and newborns, in the order they came.
    static std::vector<BaseBabyBehaviour*> BabyAnimals();
    static int TotalBabyCount() { return static_cast<int>(BabyAnimals().size()); }
    static int HatchedNewbornsCount();
    /// Their smallest and largest x, counting 0 among them.
    static Vec2 GetBabyAnimalsMinMax();
    /// A slot that does not exist stands for the next free one.
    static Vec3 GetSpecialSpawnPosition(int eggPosIndex);
    static void SetBabyCollidersActive(bool active);
    /// Has the eggs set their countdowns afresh, which are shorter once ads turn out to be off.
    static void CheckForEggsTimerDecrease();
    static void EndEggTimers();

    /// `Null` for a kind that is not in this room.
    static AnimalLifeTypes GetAnimalLifeType(UnicornTypes kind);
    /// Whether the kind is in this room. `Null` asks for any stage, and eggs and newborns count as the same.
    static bool AnimalExists(UnicornTypes kind, AnimalLifeTypes stage = AnimalLifeTypes::Null);

    static float SceneScaleMultiplier() { return Instance() ? Instance()->animalScaleMultiplier : 1; }
    static Handle<Object> Parent() { return Instance() ? Instance()->animalsSpawnParent : nullptr; }
    /// Seconds to hatch, by the number of eggs that the player has paid for. Needs a roster.
    static const std::vector<float>& EggHatchTimers() { return Instance()->timersEggHatch; }
    /// How many creatures came free, and so do not move later eggs along that table.
    static int FreeAnimalsSpawned();

    void Describe(Fields& fields) override;
    void Validate() override;
    void OnCreated() override;
    /// Loads the player's creatures. The room calls it once.
    void Initialize() override;
    /// Keeps the countdowns of eggs laid side by side from covering one another and the faces of toys.
    void LateTick() override;

private:
    /// A slot is taken while an egg stands nearer to it than this.
    static constexpr float EGG_CLEARANCE = 1;

    /// Gives a kind that is new to the player the next id, and saves it at this stage.
    static AnimalData Register(UnicornTypes kind, AnimalLifeTypes stage, bool isFree);
    /// The record of an owned kind.
    static AnimalData SavedRecord(UnicornTypes kind, AnimalLifeTypes stage);

    void LoadVivlets();
    /// Whether an object was made.
    bool TryLoadSingleUnicorn(UnicornTypes kind);
    BaseAnimalBehaviour& LoadAdult(Vec3 position, UnicornTypes kind, bool savesPosition, bool fixedY);

    /// Whether an object was made.
    bool Spawn(UnicornTypes kind, bool isSpecial, int eggPosIndex, bool isFree, std::optional<Vec3> origin);
    void LoadBaby(const AnimalData& data);
    BaseBabyBehaviour& CreateBaby(const AnimalData& data, Vec3 position, std::optional<Vec3> origin = std::nullopt);
    /// Throws unless the body has an adult on its rig and an egg with the skins of all its kinds.
    void RequireBodies(UnicornCategory body) const;
    Vec3 NextEggPosition() const;
    float GetEggXPos(int slot) const;

    Handle<Object> animalsSpawnParent;
    std::map<UnicornCategory, Template> adultTemplates;
    std::map<UnicornCategory, Template> babyTemplates;
    float animalScaleMultiplier = 1;
    /// How many adults are loaded at the start; 0 for all.
    int maxLoadedAnimals = 0;
    /// The x of each place for an egg, in the order they are taken.
    std::vector<float> eggPositions;
    std::vector<float> timersEggHatch;

    std::vector<Handle<BaseAnimalBehaviour>> animals;
    std::vector<Handle<BaseBabyBehaviour>> babyAnimals;
    /// The rigs of the bodies that the player has adults of, held from the room's making until its adults are loaded.
    std::vector<Asset<RigData>> adultRigs;
};

}  // namespace game::inline creatures
