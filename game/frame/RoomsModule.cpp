/*
 * Hands the component types of the start-up screens, the rooms and the scenery to ContentTypes in
 * three groups, and adds one content check.
 */
#include "game/frame/RoomsModule.h"

#include "engine/content/ContentTypes.h"
#include "game/frame/activities/ActivityExitButton.h"
#include "game/frame/camera/NavBtn.h"
#include "game/frame/rooms/BackstageRoomController.h"
#include "game/frame/rooms/BackstageTutorial.h"
#include "game/frame/rooms/Optimizer.h"
#include "game/frame/rooms/RoomEntrance.h"
#include "game/frame/rooms/RoomNotificationsManager.h"
#include "game/frame/rooms/RoomUIManager.h"
#include "game/frame/rooms/World.h"
#include "game/frame/scenery/BackgroundLoader.h"
#include "game/frame/scenery/Foreground.h"
#include "game/frame/scenery/MainRoomLights.h"
#include "game/frame/scenery/ShipMover.h"
#include "game/frame/scenery/WorldCoin.h"
#include "game/frame/startup/ABVersionObject.h"
#include "game/frame/startup/DeepLinkManager.h"
#include "game/frame/startup/HandlePrivacyPolicy.h"
#include "game/frame/startup/Loader.h"
#include "game/frame/startup/SceneComponents.h"
#include "game/frame/startup/TitleButtons.h"
#include "game/ui/FadeController.h"

namespace game::inline frame {

void StartRoomsModule() {
    // A new component of these areas has to be added to one of the three lists; including its
    // header does not register it.
    ContentTypes::AddComponents<Loader, TitleButtons, HandlePrivacyPolicy, DeepLinkManager, ABVersionObject,
                                ABSessionTracker, HideIfAndroid, HideIfIOS, MenuSceneManager>();
    ContentTypes::AddComponents<World, BackstageRoomController, BackstageTutorial, RoomUIManager, RoomEntrance,
                                Optimizer, PutObjectOnGround, NavBtn, RoomNotificationsManager, NewItemNotification,
                                ActivityExitButton>();
    ContentTypes::AddComponents<Background, BackgroundLoader, Foreground, SpotlightRotator, RoomSpotlight, BigSpotlight,
                                MainRoomLights, ShipMover, WorldCoin>();
    // This popup is named by a constant in code and not by a described field, so the check loads
    // it explicitly. The result is dropped, as the load itself is the test. The lambda puts the
    // load off until the checks run, so registration does not load it.
    ContentTypes::AddCheck([] { Template::Load(HandlePrivacyPolicy::OFFLINE_POPUP); });
}

}  // namespace game::inline frame
