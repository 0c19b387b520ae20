/*
 * Turns looks into JSON and back, under one key for each kind and a single one for the fairy. The
 * `Describe` methods name the fields, so renaming one cuts it off from records already saved.
 */
#include "game/looks/SkinSaveClothes.h"

#include "engine/content/Json.h"
#include "sdk/core/SavedData.h"

namespace game::inline looks {
namespace {

constexpr std::string_view KEY_SUFFIX = "_clothes_save";

template <class Record>
Record LoadRecord(std::string_view key) {
    // An empty result becomes a default record, so callers need no special case for a first start.
    return Json::Read<Record>(SavedData::GetJSON(key)).value_or(Record{});
}

}  // namespace

void BodyPatternInfo::Describe(Fields& fields) {
    fields.Optional("pattern", pattern);
    fields.Optional("color", color);
}

void SkinSaveClothes::Describe(Fields& fields) {
    // `Describe` isn't virtual and this one hides the base's, so the worn items are included only
    // through this call.
    Outfit::Describe(fields);
    fields.Optional("hairstyle", hairstyle);
    fields.Optional("patternInfo", patternInfo);
}

SkinSaveClothes UnicornClothesSave::LoadSkinItems(UnicornTypes kind) {
    return LoadRecord<SkinSaveClothes>(KindKey(kind, KEY_SUFFIX));
}

void UnicornClothesSave::SaveSkinItems(UnicornTypes kind, const SkinSaveClothes& record) {
    SavedData::SetJSON(KindKey(kind, KEY_SUFFIX), Json::Write(record));
}

SkinSaveClothesFairy FairyGirlClothesSave::LoadSkinItems() {
    return LoadRecord<SkinSaveClothesFairy>(SAVE_KEY);
}

void FairyGirlClothesSave::SaveSkinItems(const SkinSaveClothesFairy& record) {
    SavedData::SetJSON(SAVE_KEY, Json::Write(record));
}

}  // namespace game::inline looks
