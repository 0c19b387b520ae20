/*
 * Registers the component types of the dance feature with the content system. One call covers the
 * show and the dance minigame's pieces, the other the shop tab, its rows and previews, and the
 * minigame hint.
 */
#include "game/room/dancing/DancingModule.h"

#include "engine/content/ContentTypes.h"
#include "game/minigames/dancing/DanceUIParticle.h"
#include "game/minigames/dancing/EpicMomentLighting.h"
#include "game/minigames/dancing/Reward.h"
#include "game/room/dancing/DanceMinigameHint.h"
#include "game/room/dancing/DanceShopTab.h"
#include "game/room/dancing/DancingManager.h"
#include "game/room/dancing/ForceDance.h"
#include "game/room/dancing/MoveShopItem.h"
#include "game/room/dancing/ShopItemDisplay.h"

namespace game::inline room {

void StartDancingModule() {
    ContentTypes::AddComponents<DancingManager, ForceDance, Reward, EpicMomentLighting, DanceUIParticle>();
    ContentTypes::AddComponents<DanceShopTab, MoveShopItem, ShopItemImageDisplay, ShopItemAnimationDisplay,
                                DanceMinigameHint>();
}

}  // namespace game::inline room
