/*
 * Puts dancers on a stage to perform the item named by a string. Init tells a formation from a
 * single move by that name, and both paths end in ShowDancers with a list of places, a parent
 * object and a move. Dancers are reused between showings, so Init hides them all before the needed
 * ones are switched on.
 */
#include "game/economy/shop/RewardPopup.h"

#include "engine/ui/RectTransform.h"
#include "game/creatures/animation/ui/AnimatedRigUI.h"
#include "game/frame/Scenes.h"
#include "game/room/dancing/DancingManager.h"
#include "game/room/dancing/MoveItemData.h"

namespace game::inline economy {

namespace {

constexpr float POSITION_MULTIPLIER = 1500;
constexpr int DANCE_BATTLE_MOVE = 1;

bool InDanceBattle() {
    return ActiveScene() == Scenes::Dancing;
}

/// The more dancers, the smaller each.
float DancerScale(size_t count) {
    // One dancer gets (1.25 + 0.7) * 0.1 = 0.195; five in the dance battle get (0.25 + 0.7) * 0.12
    // = 0.114.
    return (1.25f / static_cast<float>(count) + 0.7f) * (count > 1 && InDanceBattle() ? 0.12f : 0.1f);
}

}  // namespace

void RewardPopup::Describe(Fields& fields) {
    PopupController::Describe(fields);
    fields.Required("textField", textField);
    fields.Required("unicornTemplate", unicornTemplate);
    fields.Required("danceFormationParent", danceFormationParent);
    fields.Required("danceFormationLowerParent", danceFormationLowerParent);
    fields.Required("danceMoveParent", danceMoveParent);
    fields.Required("danceJumpParent", danceJumpParent);
    fields.Optional("offset", offset);
}

void RewardPopup::Init(std::string_view itemName, std::string_view title) {
    textField->SetText(title);
    for (Object* dancer : unicorns) dancer->SetActive(false);
    IsFormation(itemName) ? ShowFormation(itemName) : ShowDanceMove(itemName);
}

void RewardPopup::ShowDanceMove(std::string_view itemName) {
    const bool jumpsHigh = itemName == "Jump3" || itemName == "Jump4";
    ShowDancers(std::array{Vec2(0)}, jumpsHigh ? *danceJumpParent : *danceMoveParent,
                ConvertToDanceMoveIndex(itemName));
}

void RewardPopup::ShowFormation(std::string_view itemName) {
    const DancingFormation* const formation = DancingManager::GetSpecificFormation(FormationNameOf(itemName));
    // For an unknown formation the title stands alone, as Init has already hidden the dancers.
    if (!formation) return;
    ShowDancers(formation->positions, itemName == "FormationArrow" ? *danceFormationLowerParent : *danceFormationParent,
                InDanceBattle() ? DANCE_BATTLE_MOVE : DancingManager::GetUnlockedDanceMove(true, true, true));
}

void RewardPopup::ShowDancers(std::span<const Vec2> positions, Object& stage, int moveIndex) {
    const UnicornTypes kind = InDanceBattle() ? UnicornTypes::SmallPinky : UnicornTypes::SmallBlue;
    for (size_t i = 0; i < positions.size(); ++i) {
        // The list grows only when a showing needs more dancers than any before it.
        if (i == unicorns.size()) unicorns.emplace_back(Instantiate(unicornTemplate, &stage));
        Object& dancer = *unicorns[i];
        const float scale = DancerScale(positions.size());
        // A reused dancer may still be below the parent of an earlier item.
        dancer.SetParent(&stage, Keep::Local);
        dancer.SetActive(true);
        dancer.SetLocalScale(scale);
        // Distances shrink along with the dancers. A lone dancer at (0, 0) with the default offset
        // lands at 0.195 * 1500 * -0.25, about 73 units below the anchor.
        dancer.RequireComponent<RectTransform>().SetAnchoredPosition(scale * POSITION_MULTIPLIER *
                                                                     (positions[i] + offset));
        dancer.GetComponentInChildren<AnimatedRigUI>()->Init(kind, moveIndex);
    }
}

}  // namespace game::inline economy
