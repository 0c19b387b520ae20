#pragma once

#include "game/frame/rooms/BaseRoomController.h"
#include "game/frame/rooms/GiftList.h"

namespace game::inline room {
class ArcadeRoomEntrance;
class ItemsDisplayMainRoom;
class ToyBall;
}  // namespace game::inline room

namespace game::inline economy {
class Machine;
}

namespace game::inline frame {

/// The controller of the main room, and of the title screen.
class World final : public BaseRoomController {
public:
    /// The room's count of toys, one more than its toy gifts: the jumper's levels that give a toy end two below it.
    static constexpr int TOY_COUNT = 19;
    /// An absence of this many seconds earns a box of coins.
    static constexpr int COIN_REWARD_AFTER_TIME = 3600;
    /// As an amount of coins: what is usual for the type of gift.
    static constexpr int DEFAULT_AMOUNT = -1;

    /// Empty outside the main room and the title screen.
    static Handle<World> Instance();
    /// Whether this is the title screen.
    static bool introScene();
    /// True until Play is first pressed.
    static bool FirstTimeIntroScreen();
    /// Whether the object's x is in the main camera's view, in any scene.
    static bool ObjectIsInCameraView(const Object& object);
    /// The object of the room that lies under a UI element.
    static Object* GetOverlapBoxObj(const Object& element);
    /// From now on the games button is shown.
    static void UnlockGames();
    /// A developer's wipe of the save, the preferences and the coloured pictures.
    static void ClearData();

    void Describe(Fields& fields) override;
    void OnStarted() override;
    void Tick() override;
    void OnAppQuit() override;
    void OnDestroyed() override;

    /// What the title's Play button does.
    void StartGame();

    // Gifts

    /// The toys; empty on the title screen.
    Handle<ItemsDisplayMainRoom> ItemsDisplay() const { return itemsDisplay; }

    /// Makes a box and saves its record. Only a dance floor's takes `customPos`; the others have their places.
    void CreateGift(GiftboxType type, Vec3 customPos = Vec3(0), int coinAmount = DEFAULT_AMOUNT);
    /// The record that a box stands for, valid until the list next changes; null if it has none.
    const GiftData* FindGift(const Object& box) const;
    /// Drops a box's record and saves the list. The box itself is the caller's to destroy.
    void RemoveGift(const Object& box);
    void SaveGifts() const { listGifts.Save(); }
    /// Throws out coins that are worth one each.
    void SpawnCoins(int count, Vec3 position);
    /// A burst of stars in front of the point, with its sound.
    void SpawnStarParticles(Vec3 position);

    // Machines

    /// From now on the room has it.
    void PlaceMatchingMachine(Vec3 position);
    /// For every creature that has just grown up.
    void TryUnlockPortal(BaseAnimalBehaviour& adult);

    /// Empty until its gift has been opened.
    Handle<Machine> machine;

    // Space

    /// Fits the room to what now stands in it.
    void ExtendRoom() { AdjustRoomWidth(); }
    /// The same, and then makes room for something at `x` too.
    void ExtendRoomWidth(float x);
    /// Puts the camera there at once, unless an unlock sequence holds it.
    void SetCameraX(float x, bool clamp);

    GiftList listGifts;
    Handle<Camera> gameCamera;
    /// The games button, which is hidden until the games are unlocked.
    Handle<Object> uiGames;
    Handle<ToyBall> ball;
    Handle<ArcadeRoomEntrance> arcadeEntrance;
    Template poofFX;
    Template toyInteractFX;

private:
    Vec2 GetRoomWidth() override;
    void OnAnimalRelease(BaseAnimalBehaviour& animal, const OrvaTouch& touch) override;
    /// An adult near a ball that was just played with goes after it.
    Vec2 GetDestinationForCharacter(IRoomCharacter& character) override;
    bool CountsAsPlay() const override { return !introScene(); }
    /// The room's width counts its eggs.
    bool WallsTakeInEggs() const override { return true; }

    void ContinueGameTransition();
    void GameStarted();
    void LoadData();
    /// A new player is given an egg.
    void TryStartTutorial();
    void PlaceCamera();
    void SaveTimeEverySecond();

    void LoadMachines();
    void TryOfferMatchingMachine();

    void LoadGifts();
    void CreateBox(GiftData& gift, Vec3 position);
    void TryCreateCoinRewardGift();

    Handle<ItemsDisplayMainRoom> itemsDisplay;
    Template templateGiftCoins;
    Template templateMatchingMachine;
    Template coin;
    Vec3 matchingMachinePosition{-7, 1.49f, 4.12f};
    /// The highest floor on which a loaded box may stand.
    float maxGiftY = 1.5f;

    bool matchingMachineUnlocked = false;
    float saveTimeTimer = 1;
};

}  // namespace game::inline frame
