/*
 * Registers the component types of the creature layer with ContentTypes, through one function. The
 * calls are grouped by subject: creatures with their beds and meetings, then babies, the fairy,
 * and staged scenes.
 */
#include "game/creatures/CreaturesModule.h"

#include "engine/content/ContentTypes.h"
#include "game/creatures/MindBubble.h"
#include "game/creatures/adults/UnicornBehaviour.h"
#include "game/creatures/babies/BaseBabyBehaviour.h"
#include "game/creatures/beds/BedBehaviour.h"
#include "game/creatures/fairy/FairyGirlBehaviour.h"
#include "game/creatures/fairy/FairyGirlHomeIsland.h"
#include "game/creatures/fairy/FairySceneController.h"
#include "game/creatures/meetings/CharacterInteractionManager.h"
#include "game/creatures/roster/AnimalController.h"
#include "game/creatures/staging/IntroUnicorn.h"
#include "game/creatures/staging/MergeHintAnimal.h"
#include "game/creatures/staging/SceneStartAnim.h"

namespace game::inline creatures {

void StartCreaturesModule() {
    // PegasiBehaviour and a few others have no header of their own name above; they come in
    // through the headers that are listed. Check for that before dropping an include that seems
    // unused.
    ContentTypes::AddComponents<AnimalController, UnicornBehaviour, PegasiBehaviour, MindBubble, BedBehaviour,
                                CharacterInteractionManager>();
    ContentTypes::AddComponents<UnicornBabyBehaviour, NewbornUnicornAnimations>();
    ContentTypes::AddComponents<FairyGirlBehaviour, FairyGirlHome, FairyGirlHomeIsland, FairyGirlHomeAnimations,
                                FairySceneController>();
    ContentTypes::AddComponents<IntroUnicorn, MergeHintAnimal, SceneStartUnicornAnim, SceneStartAnimFairyGirl>();
}

}  // namespace game::inline creatures
