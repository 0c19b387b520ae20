/*
 * Registers the components of dressing up with the content system, then the checks of the
 * catalogue and of each adult body, which test the content for what the skins need.
 */
#include "game/looks/LooksModule.h"

#include "engine/content/ContentTypes.h"
#include "game/creatures/animation/adult/AdultRigs.h"
#include "game/looks/LooksCheck.h"
#include "game/looks/skins/FairyGirlSkinController.h"
#include "game/looks/skins/HatFixes.h"
#include "game/looks/skins/MannequinSkinController.h"
#include "game/looks/skins/NoClothesSkinController.h"
#include "game/looks/skins/UnicornSkinController.h"

namespace game::inline looks {

void StartLooksModule() {
    ContentTypes::AddComponents<UnicornSkinController, UnicornSkinControllerUI, FairyGirlSkinController,
                                MannequinAnimations, MannequinSkinController, NoClothesSkinController, HatScaleFix,
                                HatFlipFix>();

    ContentTypes::AddCheck(CheckCatalogue);
    // Each check keeps its own copy of `body`, so it doesn't depend on the loop variable.
    for (const UnicornCategory body : ADULT_BODIES) ContentTypes::AddCheck([body] { CheckLooksOf(body); });
}

}  // namespace game::inline looks
