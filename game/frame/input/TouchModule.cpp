/*
 * Makes the component types of this area known to the engine's content types in one call, grouped
 * by task: input, collision, hover feedback, tap areas and camera.
 */
#include "game/frame/input/TouchModule.h"

#include "engine/content/ContentTypes.h"
#include "game/frame/camera/CameraMovement.h"
#include "game/frame/camera/SeenWhole.h"
#include "game/frame/colliders/Collideable.h"
#include "game/frame/colliders/ColliderEvents.h"
#include "game/frame/colliders/CollisionBase.h"
#include "game/frame/colliders/CollisionDetector.h"
#include "game/frame/colliders/HoverFeedback.h"
#include "game/frame/colliders/PoseTapArea.h"
#include "game/frame/colliders/RigTapArea.h"
#include "game/frame/input/DragThreshold.h"
#include "game/frame/input/DraggableObject.h"
#include "game/frame/input/Dragging.h"
#include "game/frame/input/InputManager.h"
#include "game/frame/input/Touchable.h"

namespace game::inline frame {

// `Touchable` can be listed itself because it implements `OnTouch` and leaves nothing pure
// virtual. `InteractiveObject` is abstract and is not in the list. A new component of this area
// needs its header above and its type in one of these groups.
void StartTouchModule() {
    ContentTypes::AddComponents<InputManager, Touchable, DraggableObject, Dragging, DragThreshold>();
    ContentTypes::AddComponents<Collideable, ColliderEvents, ColliderEvents2D, CollisionBase, CollisionDetector>();
    ContentTypes::AddComponents<ScaleByZ, HoverFeedback, MultipleHoverFeedback, ScaleByZWithMultipleHoverFeedbacks>();
    ContentTypes::AddComponents<RigTapArea, PoseTapArea>();
    ContentTypes::AddComponents<CameraMovement, TriggerCameraMovement, SeenWhole>();
}

}  // namespace game::inline frame
