#pragma once

#include <initializer_list>
#include <map>
#include <optional>

#include "game/creatures/AnimalData.h"
#include "game/creatures/animation/adult/VivletAnimation.h"
#include "game/creatures/animation/base/WeightedAnimations.h"
#include "game/looks/DressUpTypes.h"

namespace engine::inline rig {
class RigData;
}

namespace game::inline creatures {

// clang-format off
/// The clip sets of an adult, spelt as the keys of their data file.
LONG_ENUM(ClipSet,
    bodyWalkAnims, bodySquatAnims, bodySittingAnims, bodyPickupAnims, bodyInTheAirAnims, bodyEatAnims, bodyFawnAnims,
    bodyLayAnims, bodyIdleAnims, bodyDanceAnims, bodySpecialDanceAnims, bodyDizzyAnims, bodyHeadShakeAnims,
    bodyHeadNodAnims, bodyLookAroundAnims, bodyRunAnims, bodyTreadmillRunAnims, bodyDressUpAnims, bodyDressUpClickAnims,
    bodyInTheAirGuitarAnims, bodyToyJump, bodyEnterPortal,
    faceTalkAnims, faceHappyAnims, faceSurpriseAnims, faceSadAnims, faceEyesCloseAnims, faceTongueOutAnims,
    facePantingAnims, faceEmptyAnims, faceNeutralAnims, faceUseBathtubAnims, faceUseBubbleMachineAnims,
    faceUseSkateAnims, faceUseSlideSlingshotAnims, faceDanceAnims,
    bodyReactToHairColorAnims, faceHairShakeAnims, hairColorAnimRed, hairColorAnimPink, hairColorAnimBlue,
    hairColorAnimGreen, hairColorAnimOrange, hairShake, hairColorRemoveLoop, hairColorRemoveComplete,
    bodySelectScreenAnims, faceSelectScreenAnims, bodyAirHockeyLeftLose, bodyAirHockeyRightWin, bodyAirHockeyLeftWin,
    bodyAirHockeyRightLose, bodyCottonCandyMaking, bodyCottonCandyEating, bodyHammerToyWin, bodyHammerToyLose,
    entranceEnterMain, entranceExitMain, entranceEnterSecond, entranceExitSecond, bodySingKaraoke,
    testDance01, testDance02, testDance03, testDance04, testDance05, chocoAnimations, candyAnimations, jellyAnimations,
    wingDownAnims, wingIdleAnims, wingIdleRunAnims, wingUpAnims)
// clang-format on

/// A loop that comes with any of some outfit items.
struct UnicornClothesAnimation {
    std::string anim;
    AnimationTrack track = AnimationTrack::ChristmasNecklace;
    std::vector<UnicornDressUpItem> items;

    void Describe(Fields& fields);
};

/// Which clip an adult plays for what. All three bodies share it, in the room and on a canvas.
class CreatureClips {
public:
    struct Choice {
        RigAni clip;
        float timeScale = 1;
    };

    static constexpr std::string_view PATH = "creatures/puppets/clip-sets";
    /// A dancer whose face comes out as this clip of `RandomDanceFace` plays the move's sound.
    static constexpr std::string_view DANCE_FACE_WITH_SOUND = "faceEmpty";

    /// Loaded at first use, and kept for the run.
    static const CreatureClips& Get();

    static constexpr bool IsWingClip(VivletAnimation name) {
        return name >= VivletAnimation::WingIdle && name <= VivletAnimation::WingUp;
    }

    void Describe(Fields& fields);
    /// Throws unless every set is as long as the code takes it to be, and the rig has every clip, long enough.
    void Check(const RigData& rig) const;

    const WeightedAnimations& Set(ClipSet set) const;
    /// The sets together, on the first one's track, the last one's clips first.
    WeightedAnimations Chain(std::initializer_list<ClipSet> chain) const;
    /// Draws from the sets together. The clip takes the first one's track.
    RigAni RandomOf(std::initializer_list<ClipSet> chain) const;

    /// Nothing for a member without a set. `index` counts only for picking up, eating, sitting and the wings.
    std::optional<RigAni> Find(VivletAnimation name, int index) const;
    /// Logs that a puppet has no clip for `name`, and gives an idle one in its place.
    RigAni Substitute(VivletAnimation name, const Object& puppet) const;
    Choice Choose(Animations request, Playback playback, Direction direction, bool isInToy) const;

    /// The loops that the item brings.
    std::vector<RigAni> ClipsOf(UnicornDressUpItem item) const;
    /// The loop of a kind, or of a hairstyle; most have none.
    RigAni ClipOf(UnicornTypes kind) const;
    RigAni ClipOf(Hairstyle hairstyle) const;

private:
    std::map<ClipSet, WeightedAnimations> sets;
    std::map<UnicornTypes, std::string> customAnims;
    std::vector<UnicornClothesAnimation> clothesAnims;
    std::map<Hairstyle, std::string> hairstylesAnims;
};

}  // namespace game::inline creatures
