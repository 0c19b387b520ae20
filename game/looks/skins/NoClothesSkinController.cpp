#include "game/looks/skins/NoClothesSkinController.h"

#include "engine/core/Log.h"

namespace game::inline looks {

void NoClothesSkinController::Describe(Fields& fields) {
    fields.Required("skeletonAnimation", skeletonAnimation);
    fields.Optional("currentUnicornType", currentUnicornType);
    fields.Optional("autoloadSkin", autoloadSkin);
}

void NoClothesSkinController::OnStarted() {
    if (autoloadSkin) SetSkin(currentUnicornType);
}

void NoClothesSkinController::SetSkin(UnicornTypes kind) {
    currentUnicornType = kind;
    Skeleton& skeleton = skeletonAnimation->GetSkeleton();
    const std::string name = AnimalData::GetUnicornSkinNameByType(kind, true);
    if (!skeleton.SetSkinByName(name)) Log::Error("The rig '{}' has no skin '{}'", skeleton.Data().path, name);
    skeleton.ResetToSetupPose();
}

}  // namespace game::inline looks
