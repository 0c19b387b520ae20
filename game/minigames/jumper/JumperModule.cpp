/*
 * Registers the jumper's component types with ContentTypes in four groups: the controllers, what
 * is met on the field, the scenery and the UI.
 */
#include "game/minigames/jumper/JumperModule.h"

#include "engine/content/ContentTypes.h"
#include "game/minigames/jumper/JumperAnimalController.h"
#include "game/minigames/jumper/JumperControllerV2.h"
#include "game/minigames/jumper/JumperPresetController.h"
#include "game/minigames/jumper/field/JumperFloatingItem.h"
#include "game/minigames/jumper/field/JumperPowerUp.h"
#include "game/minigames/jumper/scenery/BackgroundChunk.h"
#include "game/minigames/jumper/scenery/JumperScenery.h"
#include "game/minigames/jumper/ui/JumperUIController.h"

namespace game::inline minigames {

void StartJumperModule() {
    ContentTypes::AddComponents<JumperControllerV2, JumperPresetController, JumperAnimalController>();
    // The trampoline and the guitar are registered as separate types, beside the platforms,
    // floating items and coins that share the field with them.
    ContentTypes::AddComponents<JumperPlatformV2, JumperPowerUpTrampoline, JumperPowerUpGuitar, JumperFloatingItem,
                                JumperCoinV2>();
    // The jumper's camera component belongs to this group, along with the background, the sun and
    // the flying items.
    ContentTypes::AddComponents<BackgroundChunk, JumperSun, JumperFlyingItem, JumperCamera>();
    ContentTypes::AddComponents<JumperUIController, JumperProgressBar>();
}

}  // namespace game::inline minigames
