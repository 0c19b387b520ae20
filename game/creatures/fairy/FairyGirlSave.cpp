/*
 * Stores the fairy's position and state as JSON under one key, and reduces the state to a resting
 * one both when writing and when reading.
 */
#include "game/creatures/fairy/FairyGirlSave.h"

#include "game/frame/progress/SavedDataHelper.h"

namespace game::inline creatures {

using enum FairyGirlState;

namespace {

constexpr std::string_view SAVE_KEY = "FairyGirlSave";

struct SavedPoint {
    void Describe(Fields& fields) {
        fields.Optional("x", x);
        fields.Optional("y", y);
        fields.Optional("z", z);
    }

    float x = 0, y = 0, z = 0;
};

struct FairyGirlSaveData {
    void Describe(Fields& fields) {
        fields.Optional("position", position);
        fields.Optional("state", state);
    }

    SavedPoint position;
    FairyGirlState state = IdleOnGround;
};

// A fairy saved while Walking or Eating comes back as IdleInAir, since the destination or the meal
// that such a state depends on is not saved with her.
FairyGirlState AtRest(FairyGirlState state) {
    return state == IdleOnGround || state == IdleAtHome ? state : IdleInAir;
}

}  // namespace

FairyGirlSave FairyGirlSave::Load() {
    const auto [point, savedState] = SavedDataHelper::GetFromJson<FairyGirlSaveData>(SAVE_KEY);
    return {{point.x, point.y, point.z}, AtRest(savedState)};
}

void FairyGirlSave::Save() const {
    SavedDataHelper::SetAsJson(SAVE_KEY, FairyGirlSaveData{{position.x, position.y, position.z}, AtRest(state)});
}

}  // namespace game::inline creatures
