/*
 * Derives save keys, body category and skin names from the enumerator names of UnicornTypes, so
 * renaming a kind changes them all.
 */
#include "game/creatures/AnimalData.h"

#include "game/frame/utils/StringExtension.h"

namespace game::inline creatures {

std::vector<UnicornTypes> AllKinds() {
    std::vector<UnicornTypes> kinds;
    for (const auto& member : ENUM_MEMBERS<UnicornTypes>) {
        // `None` lies in the middle of the enum, so it is filtered out by value.
        if (member.value != UnicornTypes::None) kinds.push_back(member.value);
    }
    return kinds;
}

std::string KindKey(UnicornTypes kind, std::string_view suffix) {
    return fmt::format("{}{}", EnumName(kind), suffix);
}

UnicornCategory AnimalData::GetUnicornCategoryFromUnicornType(UnicornTypes kind) {
    const std::string_view name = EnumName(kind);
    if (name.starts_with("Small")) return UnicornCategory::Small;
    if (name.starts_with("Tall")) return UnicornCategory::Tall;
    // Kinds without a known prefix, `None` among them, have no category.
    return name.starts_with("Dedozev") ? UnicornCategory::Flying : UnicornCategory::Null;
}

std::string AnimalData::GetUnicornSkinNameByType(UnicornTypes kind, bool adult) {
    // Indexed by UnicornCategory, so the order must match; the last, empty folder is for `Null`.
    static constexpr std::array FOLDERS = {"smallSkins/", "tallSkins/", "dedozevSkins/", ""};
    const char* folder = adult ? FOLDERS.at(static_cast<size_t>(GetUnicornCategoryFromUnicornType(kind))) : "";
    return folder + StringExtension::FirstLetterLowercase(EnumName(kind));
}

}  // namespace game::inline creatures
