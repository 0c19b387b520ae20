/*
 * Keeps a saved list of trash records, and puts pieces in the scene for those that belong to the
 * present room. At the start, LoadTrash reads the list and AddTrashForAbsence then tops it up.
 * During play, CreateSingleTrash adds a record, saves the list and makes the piece, and
 * RemoveTrashData takes the record out after a tap. Records of other rooms stay in the list, since
 * Save writes the whole of it.
 */
#include "game/room/care/TrashController.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Tween.h"
#include "engine/core/WallClock.h"
#include "game/frame/progress/PlayerDataManager.h"
#include "game/frame/progress/SavedDataHelper.h"
#include "game/frame/rooms/BaseRoomController.h"
#include "game/room/care/TrashBehaviour.h"
#include "game/ui/analytics/AnalyticsTracker.h"

namespace game::inline room {

namespace {

constexpr std::string_view LIST_KEY = "TrashList";

/// How far behind the creature that drops it a piece lies.
constexpr float DROP_OFFSET = 0.05f;
constexpr float POOP_OFFSET = 1;
/// Other trash than poop never lies higher than the floor at this depth.
constexpr float HIGHEST_DEPTH = 0.9f;
constexpr float POOP_DELAY = 1;
constexpr float POP_IN_TIME = 0.3f;

/// While the player is away, each adult drops a piece this often.
constexpr double ABSENCE_INTERVAL = 300;
constexpr Vec2 ABSENCE_DEPTHS{-4, -0.9f};
constexpr float WALL_CLEARANCE = 1;

struct State {
    int trashCoinAmount = 0;
};

/// An absence fills the list up to this many pieces at most.
int AbsenceCap(int adults) {
    // Indexed by the number of adults: 3 allow 10 pieces. From 4 on it is the number plus 8, so 4
    // allow 12.
    constexpr int SMALL_HERDS[] = {5, 5, 8, 10};
    return adults < std::ssize(SMALL_HERDS) ? SMALL_HERDS[adults] : adults + 8;
}

}  // namespace

void TrashData::Describe(Fields& fields) {
    fields.Optional("x", x);
    fields.Optional("z", z);
    fields.Optional("y", y);
    fields.Optional("type", type);
    fields.Optional("coinAmount", coinAmount);
    fields.Optional("room", room);
}

void RestrictedSpawnArea::Describe(Fields& fields) {
    fields.Required("minX", minX);
    fields.Required("maxX", maxX);
}

void TrashController::CreateRandomTrash(Vec3 targetPos) {
    if (Instance()) Instance()->CreateSingleTrash(false, targetPos);
}

void TrashController::CreateTrashPoop(Vec3 targetPos) {
    if (Instance()) Instance()->CreateSingleTrash(true, targetPos);
}

void TrashController::RemoveTrashData(const TrashData& data) {
    if (!Instance()) return;
    // Coin pieces pay like the others, but are left out of the trash total.
    if (data.type != TrashData::COIN_TRASH_INDEX) Global<State>().trashCoinAmount += data.coinAmount;
    // Two records may agree in place and type, so the serial decides.
    std::erase_if(Instance()->listTrash.list, [&](const TrashData& saved) { return saved.serial == data.serial; });
    Instance()->Save();
}

void TrashController::CollectAllTrash() {
    if (!Instance()) return;
    // Tapped pieces are not taken out of `sceneTrash`, hence the null check.
    for (TrashBehaviour* const piece : std::exchange(Instance()->sceneTrash, {})) {
        if (piece) piece->CollectSilently();
    }
    Instance()->listTrash = {};
}

void TrashController::TrackCollectedTrashCoins() {
    const int coins = Global<State>().trashCoinAmount;
    if (!Instance() || coins <= 0) return;
    Log::Info("TRASH COIN AMOUNT :: {0}", coins);
    AnalyticsTracker::TrackCoinsEarned("Trash", coins);
}

void TrashController::Describe(Fields& fields) {
    fields.Optional("restrictedAreas", restrictedAreas);
    fields.Required("templateTrash", templateTrash);
    fields.Required("pictures", pictures);
    fields.Optional("trashSizeMultiplier", trashSizeMultiplier);
}

void TrashController::OnCreated() {
    PrivateSingleton::OnCreated();
    // When the room starts, it sets the last time to now. The pieces must wait for that start, which gives the room its
    // width.
    secondsAway = (WallClock::Now() - PlayerDataManager::LastTime()).TotalSeconds();
}

void TrashController::OnStarted() {
    if (!IsInstance()) return;
    LoadTrash();
    AddTrashForAbsence();
}

void TrashController::OnDestroyed() {
    // Before the start the list is still empty, and saving it would wipe the stored pieces. A
    // second controller, which is not the instance, must not write either.
    if (IsInstance() && HasStarted()) Save();
    PrivateSingleton::OnDestroyed();
}

void TrashController::LoadTrash() {
    listTrash = SavedDataHelper::GetFromJson<TrashList>(LIST_KEY);
    for (TrashData& data : listTrash.list) {
        // Numbered before any record is skipped, so that those without a piece in this room have a
        // serial too.
        data.serial = ++lastSerial;
        if (data.room != BaseRoomController::GetRoomType() && data.room != RoomType::Undefined) continue;
        // The height is worked out anew from the depth, because CreateSingleTrash leaves it at 0
        // in the record.
        data.y = RoomRestrictions::GetYFromZ(data.z);
        const bool hasPicture = data.type >= 0 && data.type < std::ssize(pictures);
        // Left on a wider screen beyond where the walls now stand, a piece comes in with them, unless that brings it
        // where the floor is kept clear.
        const float x = Clamp(data.x, WALL_CLEARANCE - BaseRoomController::RoomWidthLeft(),
                              BaseRoomController::RoomWidthRight() - WALL_CLEARANCE);
        // A skipped record has no piece but stays in the list, where it still counts towards the
        // cap. A type without a picture would make `pictures.at` throw in CreatePiece.
        if (!hasPicture || IsRestricted(data.x) || IsRestricted(x)) continue;
        // This changes the record itself, so the next Save keeps the new place. With a left width
        // of 8, a piece at -9 moves to -7.
        data.x = x;
        CreatePiece(data, data.y);
    }
}

void TrashController::AddTrashForAbsence() {
    const int adults = PlayerDataManager::GetAnimalsCount(AnimalLifeTypes::Adult);
    // For example, 2 adults and 1000 seconds make 2 * floor(3.33) = 6, which is under their cap of
    // 8. If the list, counting all rooms, already holds 4, the loop below runs twice.
    const double dropped = adults * std::floor(secondsAway / ABSENCE_INTERVAL);
    // Clamping before the cast keeps a very long absence from overflowing the int, and turns a
    // negative one, after the clock was set back, into 0.
    const auto due = static_cast<int>(Clamp(dropped, 0, AbsenceCap(adults)));
    const Vec2 floor{WALL_CLEARANCE - BaseRoomController::RoomWidthLeft(),
                     BaseRoomController::RoomWidthRight() - WALL_CLEARANCE};
    // The loop counts tries: a spot in a restricted area yields no piece and is not drawn again.
    for (auto count = std::ssize(listTrash.list); count < due; ++count)
        CreateSingleTrash(false, {Random::Range(floor), 0, Random::Range(ABSENCE_DEPTHS)});
}

void TrashController::CreateSingleTrash(bool isPoop, Vec3 targetPos) {
    if (IsRestricted(targetPos.x)) return;

    TrashData data{.x = targetPos.x,
                   .z = targetPos.z + DROP_OFFSET,
                   .type = isPoop ? TrashData::POOP_TRASH_INDEX : DrawType(),
                   .room = BaseRoomController::GetRoomType(),
                   .serial = ++lastSerial};
    // DrawType can give poop as well. It is then set as far back as the other kind, but appears
    // without the delay.
    const bool looksLikePoop = data.type == TrashData::POOP_TRASH_INDEX;
    if (looksLikePoop) data.z += POOP_OFFSET;
    // An ordinary piece dropped at depth 2 is recorded at 2.05, but gets the height of 0.9.
    const float y = RoomRestrictions::GetYFromZ(looksLikePoop ? data.z : std::min(data.z, HIGHEST_DEPTH));
    listTrash.list.push_back(data);
    Save();

    if (isPoop) {
        // The record is copied into the callback, because the local is gone when the delay ends.
        // If the room is left before that, the saved record lets LoadTrash place the piece next
        // time.
        After(POOP_DELAY, [=, this] { CreatePiece(data, y); });
    } else {
        CreatePiece(data, y);
    }
}

// With 8 pictures the draw gives 0 to 6, and a 3 becomes 4, so 4 comes up twice as often as any
// other type.
int TrashController::DrawType() const {
    // The last type is never drawn, and neither is the coin.
    const int type = Random::Range(0, static_cast<int>(pictures.size()) - 1);
    return type == TrashData::COIN_TRASH_INDEX ? type + 1 : type;
}

bool TrashController::IsRestricted(float x) const {
    // The edges themselves are free: a piece at exactly minX or maxX may stay.
    return std::ranges::any_of(restrictedAreas, [x](const auto& area) { return x > area.minX && x < area.maxX; });
}

void TrashController::CreatePiece(const TrashData& data, float y) {
    auto& piece =
        Instantiate<TrashBehaviour>(templateTrash, Vec3(data.x, y, data.z), BaseRoomController::GameParent().Get());
    piece.Init(data, pictures.at(data.type));
    sceneTrash.emplace_back(piece);

    Object& object = piece.Owner();
    // The full scale has to be read before the object is set to 0, or the tween would have 0 as
    // its goal.
    Tween::Scale(object, object.LocalScale() * trashSizeMultiplier, POP_IN_TIME).Ease(Ease::OutBack);
    object.SetLocalScale(0);
}

void TrashController::Save() const {
    SavedDataHelper::SetAsJson(LIST_KEY, listTrash);
}

}  // namespace game::inline room
