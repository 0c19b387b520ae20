#include "game/creatures/babies/NewbornUnicornAnimations.h"

#include "engine/core/Log.h"
#include "engine/rig/Rig.h"

namespace game::inline creatures {

namespace {

std::string_view FallbackSkin(UnicornCategory body) {
    switch (body) {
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
    // Goes through the enum and not the map, so a request that the content leaves out is found as
    // well.
    for (const auto& request : ENUM_MEMBERS<BabyAnimation>) {
        const auto set = anims.find(request.value);
        if (set == anims.end() || set->second.Count() == 0)
            throw ContentError(fmt::format("there is no clip for {}", EnumName(request.value)));
        for (int index = 0; index < set->second.Count(); ++index) RequireClip(set->second.Get(index).refAniName);
    }
    for (const auto& [kind, clip] : customAnims) RequireClip(clip);
}

int NewbornUnicornAnimations::Count(BabyAnimation name) const {
    const auto set = anims.find(name);
    return set == anims.end() ? 0 : set->second.Count();
}

void NewbornUnicornAnimations::SetKind(UnicornTypes kind) {
    const std::string skin = AnimalData::GetUnicornSkinNameByType(kind, false);
    if (SkeletonData().HasSkin(skin)) return SetSkinName(skin);
    Log::Error("The rig '{}' has no skin '{}'", SkeletonData().path, skin);
    // Put on without asking whether the rig has it; RequireSkinsOf checks this skin along with
    // those of the kinds.
    SetSkinName(FallbackSkin(AnimalData::GetUnicornCategoryFromUnicornType(kind)));
}

void NewbornUnicornAnimations::RequireSkinsOf(UnicornCategory body) const {
    std::vector<std::string> names{std::string(FallbackSkin(body))};
    for (const UnicornTypes kind : AllKinds()) {
        if (AnimalData::GetUnicornCategoryFromUnicornType(kind) == body)
            names.push_back(AnimalData::GetUnicornSkinNameByType(kind, false));
    }
    for (const std::string& name : names) {
        if (!SkeletonData().HasSkin(name))
            throw ContentError(fmt::format("the rig '{}' has no skin '{}'", SkeletonData().path, name));
    }
}

void NewbornUnicornAnimations::TryPlayCustomAnimation(UnicornTypes kind) {
    // Most content may leave a kind out, and then nothing is played.
    if (const auto clip = customAnims.find(kind); clip != customAnims.end())
        PlayAnimation(RigAni{clip->second, AnimationTrack::Custom}, Playback::Loop);
}

}  // namespace game::inline creatures
