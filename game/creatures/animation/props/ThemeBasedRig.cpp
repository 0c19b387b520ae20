/*
 * Dresses a rig for the current event when it starts, by skin in one component and by looping clip
 * in the other. The two are independent, and each checks its names against the rig's data in
 * Validate. The theme is read once, in OnStarted, so a later change does not show.
 */
#include "game/creatures/animation/props/ThemeBasedRig.h"

namespace game::inline creatures {

void ThemeBasedRig::Describe(Fields& fields) {
    fields.Required("skeleton", skeleton);
    fields.Optional("defaultSkin", defaultSkin);
    fields.Required("christmasSkin", christmasSkin);
}

void ThemeBasedRig::Validate() {
    // Both skins are checked whatever the theme is now, so a wrong Christmas name shows up all
    // year.
    for (const std::string& skin : {defaultSkin, christmasSkin}) {
        if (!skeleton->Data().HasSkin(skin)) throw ContentError(fmt::format("the rig has no skin '{}'", skin));
    }
}

void ThemeBasedRig::OnStarted() {
    skeleton->GetSkeleton().SetSkin(skeleton->Data().FindSkin(MainConfig::IsChristmas() ? christmasSkin : defaultSkin));
}

void ThemeBasedIdleAnimations::Describe(Fields& fields) {
    fields.Required("skeleton", skeleton);
    fields.Required("idleAnims", idleAnims);
}

void ThemeBasedIdleAnimations::Validate() {
    for (const auto& [theme, clip] : idleAnims) {
        if (!skeleton->Data().FindClip(clip)) throw ContentError(fmt::format("the rig has no clip '{}'", clip));
    }
}

void ThemeBasedIdleAnimations::OnStarted() {
    const auto idle = idleAnims.find(MainConfig::EVENT_THEME());
    // A theme without an entry leaves the rig's tracks untouched.
    if (idle != idleAnims.end()) skeleton->GetTracks().Play(0, idle->second, true);
}

}  // namespace game::inline creatures
