#pragma once

#include <vector>

#include "engine/content/Template.h"
#include "engine/render/Picture.h"
#include "game/frame/RoomType.h"
#include "game/frame/Singleton.h"

namespace game::inline room {

/// One piece of trash, as it is saved.
struct TrashData {
    static constexpr int POOP_TRASH_INDEX = 0;
    static constexpr int COIN_TRASH_INDEX = 3;

    void Describe(Fields& fields);

    float x = 0, z = 0, y = 0;
    /// An index into the room's pictures.
    int type = POOP_TRASH_INDEX;
    int coinAmount = 1;
    /// `Undefined` stands for every room.
    RoomType room = RoomType::Undefined;
    /// Tells the records apart during one visit. Not saved.
    int serial = 0;
};

/// The pieces of all rooms.
struct TrashList {
    void Describe(Fields& fields) { fields.Optional("list", list); }

    std::vector<TrashData> list;
};

/// A stretch of the floor on which no trash may lie.
struct RestrictedSpawnArea {
    void Describe(Fields& fields);

    float minX = 0, maxX = 0;
};

class TrashBehaviour;

/// Keeps the trash of a room, and adds what has built up while the player was away. The static operations do nothing
/// in a scene that has none.
class TrashController final : public PrivateSingleton<TrashController> {
public:
    static void CreateRandomTrash(Vec3 targetPos);
    /// It is saved at once, and appears a moment later.
    static void CreateTrashPoop(Vec3 targetPos);
    /// Forgets a piece that the player has cleaned up, and counts its coins.
    static void RemoveTrashData(const TrashData& data);
    /// For developers: pays for every piece in this room, and forgets those of all rooms.
    static void CollectAllTrash();
    /// Reports the coins that trash has paid in this run.
    static void TrackCollectedTrashCoins();

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnStarted() override;
    void OnAppQuit() override { TrackCollectedTrashCoins(); }
    void OnDestroyed() override;

private:
    void LoadTrash();
    void AddTrashForAbsence();
    void CreateSingleTrash(bool isPoop, Vec3 targetPos);
    int DrawType() const;
    bool IsRestricted(float x) const;
    void CreatePiece(const TrashData& data, float y);
    void Save() const;

    std::vector<RestrictedSpawnArea> restrictedAreas;
    Template templateTrash;
    /// By type.
    std::vector<Picture> pictures;
    float trashSizeMultiplier = 1;

    TrashList listTrash;
    std::vector<Handle<TrashBehaviour>> sceneTrash;
    int lastSerial = 0;
    double secondsAway = 0;
};

}  // namespace game::inline room
