/*
 * Hands the component types of the care items and the trash to ContentTypes in a single call.
 */
#include "game/room/care/CareModule.h"

#include "engine/content/ContentTypes.h"
#include "game/room/care/ItemFoodBox.h"
#include "game/room/care/ItemMilkBottle.h"
#include "game/room/care/TrashBehaviour.h"

namespace game::inline room {

void StartCareModule() {
    ContentTypes::AddComponents<ItemFoodBox, ItemMilkBottle, TrashController, TrashBehaviour>();
}

}  // namespace game::inline room
