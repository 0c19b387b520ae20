#include "game/looks/skins/MannequinSkinController.h"

#include "engine/render/effects/ParticleSystem.h"
#include "game/looks/skins/Tailor.h"

namespace game::inline looks {

void MannequinAnimations::Describe(Fields& fields) {
    DescribePuppet(fields);
    fields.Optional("poses", poses);
}

void MannequinAnimations::Validate() {
    ValidatePuppet();
    for (const std::string& pose : poses) RequireClip(pose);
}

std::string MannequinAnimations::ClipName(MannequinAnimation) const {
    return poses.empty() ? "" : Random::Pick(poses);
}

void MannequinSkinController::Describe(Fields& fields) {
    fields.Optional("particles", particles);
}

void MannequinSkinController::Initialize() {
    if (!initializationDone) ResetSkin();
}

void MannequinSkinController::SetMannequinSkin(const DressUpData& data) {
    Wear(data.clothes);
    Owner().RequireComponent<MannequinAnimations>().PlayAnimation(MannequinAnimation::RandomPose, Playback::Once);
}

void MannequinSkinController::PlayParticles(DressUpItemType category) {
    for (ParticleSystem* system : particles[category]) system->Play();
}

void MannequinSkinController::Wear(std::span<const ClothesItem> pieces) {
    initializationDone = true;
    const Tailor tailor(*Owner().RequireComponent<MannequinAnimations>().SkeletonComponent());
    const SkinPtr skin = tailor.CopyOf(MANNEQUIN_SKIN);
    tailor.Add(*skin, pieces, UNICORN_CATEGORY);
    tailor.ApplySkin(skin);
}

}  // namespace game::inline looks
