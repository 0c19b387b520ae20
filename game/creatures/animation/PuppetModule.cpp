/*
 * Registers the puppet components with the content types, then adds the checks that hold the
 * creatures' clips against their rigs. The checks are handed over as functions, as they fetch
 * clips and rigs when called.
 */
#include "game/creatures/animation/PuppetModule.h"

#include "engine/content/ContentTypes.h"
#include "game/creatures/animation/adult/AdultRigs.h"
#include "game/creatures/animation/adult/CreatureClips.h"
#include "game/creatures/animation/adult/UnicornAnimations.h"
#include "game/creatures/animation/fairy/FairyGirlAnimationsData.h"
#include "game/creatures/animation/particles/UnicornParticlesController.h"
#include "game/creatures/animation/props/CurveAnimation.h"
#include "game/creatures/animation/props/IdleAnimations.h"
#include "game/creatures/animation/props/LockedBoxAnimations.h"
#include "game/creatures/animation/props/RigFade.h"
#include "game/creatures/animation/props/RigObjectOptimiser.h"
#include "game/creatures/animation/props/ThemeBasedRig.h"
#include "game/creatures/animation/tint/RigEnvironmentListener.h"
#include "game/creatures/animation/tint/UnicornEnvironmentListener.h"
#include "game/creatures/animation/ui/AnimatedRigUI.h"
#include "game/creatures/animation/ui/UISkeletonController.h"
#include "game/creatures/animation/ui/UnicornAnimationsUI.h"
#include "game/creatures/animation/ui/UnicornRigUI.h"

namespace game::inline creatures {

void StartPuppetModule() {
    ContentTypes::AddComponents<UnicornAnimations, PegasiAnimations, FairyGirlAnimationsData>();
    ContentTypes::AddComponents<SkeletonGraphicsCustom, UnicornRigUI, UnicornMoveAnimationsUI, AnimatedRigUI,
                                UnicornAnimationsUI, UISkeletonController>();
    ContentTypes::AddComponents<UnicornParticleSystem, UnicornParticlesController, CharacterParticlesController>();
    ContentTypes::AddComponents<IdleAnimations, LockedBoxAnimations, DoubleLockedBoxAnimations,
                                TripleLockedBoxAnimations, ThemeBasedRig, ThemeBasedIdleAnimations, RigFade,
                                CurveAnimation, RigObjectOptimiser>();
    ContentTypes::AddComponents<RigEnvironmentListener, UnicornEnvironmentListener>();

    // All bodies share one set of clips, so each rig gets a check of its own: a clip that the
    // small and tall rigs have but the flying one lacks still fails, and the error names the rig.
    // `body` is captured by value, so the check does not depend on the loop variable.
    for (const UnicornCategory body : ADULT_BODIES)
        ContentTypes::AddCheck([body] { CreatureClips::Get().Check(*AdultRig(body)); });
    // The fairy has clips of her own, and their check takes no rig from here.
    ContentTypes::AddCheck([] { FairyGirlClips::Get().Check(); });
}

}  // namespace game::inline creatures
