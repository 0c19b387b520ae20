#include "game/looks/skins/HairColorLoader.h"

#include "game/creatures/animation/adult/UnicornAnimations.h"
#include "game/creatures/animation/fairy/FairyGirlAnimationsData.h"
#include "game/creatures/animation/ui/UnicornRigUI.h"
#include "game/frame/progress/PlayerDataManager.h"

namespace game::inline looks {
namespace {

struct Dye {
    HairColor color;
    VivletAnimation creatureClip;
    FairyGirlAnimName fairyClip;
};

/// Yellow is what the orange clip looks like on the tall body.
constexpr Dye DYES[] = {
    {HairColor::Red, VivletAnimation::HairColorRed, FairyGirlAnimName::HairColoring_HairHotPink},
    {HairColor::Pink, VivletAnimation::HairColorPink, FairyGirlAnimName::HairColoring_HairPastelPink},
    {HairColor::Blue, VivletAnimation::HairColorBlue, FairyGirlAnimName::HairColoring_HairBlue},
    {HairColor::Green, VivletAnimation::HairColorGreen, FairyGirlAnimName::HairColoring_HairGreen},
    {HairColor::Orange, VivletAnimation::HairColorOrange, FairyGirlAnimName::HairColoring_HairOrange},
    {HairColor::Yellow, VivletAnimation::HairColorOrange, FairyGirlAnimName::HairColoring_HairOrange},
};

template <class CreaturePuppet>
void ShowOnCreature(UnicornTypes kind, CreaturePuppet& puppet) {
    const HairColor color = PlayerDataManager::GetCurrentHairColorUnicorn(kind);
    if (color == HairColor::Default) puppet.SetEmptyAnimation(AnimationTrack::HairColor, 0);
    for (const Dye& dye : DYES) {
        if (dye.color != color) continue;
        if constexpr (std::is_same_v<CreaturePuppet, UnicornRigUI>)
            puppet.PlayAnimation(dye.creatureClip, Playback::Once, AnimationTrack::HairColor);
        else
            puppet.PlayAnimation(dye.creatureClip, AnimationTrack::HairColor, nullptr);
    }
}

}  // namespace

void HairColorLoader::LoadHairColor(UnicornTypes kind, UnicornAnimations& puppet) {
    ShowOnCreature(kind, puppet);
}

void HairColorLoader::LoadHairColorUI(UnicornTypes kind, UnicornRigUI& puppet) {
    ShowOnCreature(kind, puppet);
}

void HairColorLoader::LoadHairColorFairyGirl(FairyGirlAnimationsData& puppet) {
    const HairColor color = PlayerDataManager::GetCurrentHairColorFairyGirl();
    if (color == HairColor::Default) puppet.SetEmptyAnimation(FairyGirlAnimName::HairColoring_HairBlue, 0);
    for (const Dye& dye : DYES) {
        if (dye.color == color) puppet.PlayAnimation(dye.fairyClip, 0, nullptr);
    }
}

HairColor HairColorLoader::GetRandomHairColor(HairColor except) {
    std::vector<HairColor> others;
    for (const auto& member : ENUM_MEMBERS<HairColor>) {
        if (member.value != except) others.push_back(member.value);
    }
    return Random::Pick(others);
}

}  // namespace game::inline looks
