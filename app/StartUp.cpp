/*
 * Calls the modules' start hooks in a fixed order: engine first, then sdk, then game. The
 * Application constructor does this once settings, seed, screen size and any virtual clock are in
 * place, and before it builds the first trial scene, so a hook can rely on the former but not on a
 * scene.
 */
#include "app/StartUp.h"

#include "engine/audio/AudioModule.h"
#include "engine/input/InputModule.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/RenderModule.h"
#include "engine/rig/RigModule.h"
#include "engine/ui/UIModule.h"
#include "game/creatures/CreaturesModule.h"
#include "game/creatures/animation/PuppetModule.h"
#include "game/economy/EconomyModule.h"
#include "game/frame/RoomsModule.h"
#include "game/frame/audio/GameAudioModule.h"
#include "game/frame/input/TouchModule.h"
#include "game/looks/LooksModule.h"
#include "game/minigames/jumper/JumperModule.h"
#include "game/room/arcade/ArcadeModule.h"
#include "game/room/care/CareModule.h"
#include "game/room/dancing/DancingModule.h"
#include "game/room/toys/ToysModule.h"
#include "game/ui/GameUIModule.h"
#include "game/ui/analytics/AnalyticsModule.h"
#include "sdk/ads/AdsModule.h"
#include "sdk/core/SdkCoreModule.h"

namespace app {

void RunStartUpHooks() {
    engine::StartInputModule();
    engine::StartPhysicsModule();
    engine::StartRenderModule();
    engine::StartUIModule();
    engine::StartRigModule();
    engine::StartAudioModule();

    // Hooks in this group may build on the engine ones above, but not on the game ones below.
    sdk::StartSdkCoreModule();
    sdk::StartAdsModule();

    // Modules are started by these explicit calls, so a new one needs its own line in the group of
    // its layer.
    game::StartGameAudioModule();
    game::StartGameUIModule();
    game::StartPuppetModule();
    game::StartLooksModule();
    game::StartEconomyModule();
    game::StartDancingModule();
    game::StartRoomsModule();
    game::StartTouchModule();
    game::StartCreaturesModule();
    game::StartToysModule();
    game::StartCareModule();
    game::StartArcadeModule();
    game::StartAnalyticsModule();
    game::StartJumperModule();
}

}  // namespace app
