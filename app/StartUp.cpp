#include "app/StartUp.h"

#include "engine/input/InputModule.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/RenderModule.h"
#include "engine/rig/RigModule.h"
#include "engine/ui/UIModule.h"
#include "game/frame/FrameModule.h"
#include "sdk/ads/AdsModule.h"
#include "sdk/core/SdkCoreModule.h"

namespace app {

void RunStartUpHooks() {
    engine::StartInputModule();
    engine::StartPhysicsModule();
    engine::StartRenderModule();
    engine::StartUIModule();
    engine::StartRigModule();

    sdk::StartSdkCoreModule();
    sdk::StartAdsModule();

    game::StartFrameModule();
}

}  // namespace app
