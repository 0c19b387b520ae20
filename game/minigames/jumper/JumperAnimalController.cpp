#include "game/minigames/jumper/JumperAnimalController.h"

#include "engine/core/Log.h"
#include "game/looks/skins/UnicornSkinController.h"

namespace game::inline minigames {

void JumperAnimalController::Describe(Fields& fields) {
    fields.Required("unicorns", unicorns);
    fields.Optional("loadClothes", loadClothes);
}

void JumperAnimalController::Init(UnicornTypes unicornType) {
    unicornCategory = AnimalData::GetUnicornCategoryFromUnicornType(unicornType);
    for (const auto& [category, animations] : unicorns) {
        animations->Owner().SetActive(category == unicornCategory);
        if (category == unicornCategory) currentAnimations = animations;
    }
    if (!currentAnimations) return Log::Error("Animations for {} weren't found.", EnumName(unicornCategory));

    currentAnimations->Init();
    currentAnimations->TryPlayCustomAnimation(unicornType);
    currentAnimations->InitParticles(unicornType);
    if (!loadClothes) {
        currentAnimations->SetSkinName(AnimalData::GetUnicornSkinNameByType(unicornType, true));
    } else if (auto* skin = currentAnimations->GetComponent<UnicornSkinController>()) {
        skin->Initialize();
        skin->SetSkinWithClothes(unicornType);
    }
}

void JumperAnimalController::PlayAnimation(VivletAnimation anim, Playback playback, Direction direction) {
    if (!currentAnimations) return;
    currentAnimations->PlayAnimation(anim, playback, direction);
    if (unicornCategory == UnicornCategory::Flying)
        currentAnimations->PlayAnimation(VivletAnimation::WingIdle, playback, direction);
}

void JumperAnimalController::PlayAnimation(VivletAnimation anim, AnimationCallback callback) {
    if (currentAnimations) currentAnimations->PlayAnimation(anim, AnimationTrack::Body, std::move(callback));
}

}  // namespace game::inline minigames
