#include "game/creatures/babies/NewbornUnicornAnimations.h"

#include "engine/core/Log.h"
#include "engine/rig/Rig.h"

namespace game::inline creatures {

namespace {

std::string_view FallbackSkin(UnicornTypes kind) {
    switch (AnimalData::GetUnicornCategoryFromUnicornType(kind)) {
        case UnicornCategory::Tall: return "tallPinky";
        case UnicornCategory::Flying: return "dedozevAngel";
        default: return "smallBlue";
    }
}

}  // namespace

void NewbornUnicornAnimations::Describe(Fields& fields) {
    UnicornAnimationBase::Describe(fields);
    fields.Required("anims", anims);
    fields.Optional("customAnims", customAnims);
}

void NewbornUnicornAnimations::Validate() {
    UnicornAnimationBase::Validate();
    for (const auto& request : ENUM_MEMBERS<BabyAnimation>) {
        const auto set = anims.find(request.value);
        if (set == anims.end() || set->second.Count() == 0)
            throw ContentError(fmt::format("there is no clip for {}", EnumName(request.value)));
        for (int index = 0; index < set->second.Count(); ++index) RequireClip(set->second.Get(index).refAniName);
    }
    for (const auto& [kind, clip] : customAnims) RequireClip(clip);
}

void NewbornUnicornAnimations::SetKind(UnicornTypes kind) {
    const std::string skin = AnimalData::GetUnicornSkinNameByType(kind, false);
    if (SkeletonData().HasSkin(skin)) return SetSkinName(skin);
    Log::Error("The rig '{}' has no skin '{}'", SkeletonData().path, skin);
    SetSkinName(FallbackSkin(kind));
}

void NewbornUnicornAnimations::TryPlayCustomAnimation(UnicornTypes kind) {
    if (const auto clip = customAnims.find(kind); clip != customAnims.end())
        PlayAnimation(RigAni{clip->second, AnimationTrack::Custom}, Playback::Loop);
}

}  // namespace game::inline creatures
