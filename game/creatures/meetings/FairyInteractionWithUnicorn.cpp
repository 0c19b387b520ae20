/*
 * Reads the script of a scene from content and works out where its two players must stand.
 * `PreparePositions` changes nothing itself; it gives both places, and the caller moves the
 * players there.
 */
#include "game/creatures/meetings/FairyInteractionWithUnicorn.h"

#include "game/creatures/roster/AnimalController.h"
#include "game/frame/rooms/RoomRestrictions.h"

namespace game::inline creatures {

void FairyInteractionStep::Describe(Fields& fields) {
    fields.Optional("fairyAnim", fairyAnim);
    fields.Optional("unicornAnim", unicornAnim);
    fields.Optional("callbackType", callbackType);
    // Counts only for a step that waits for `Time`; left at 0, such a step ends at once.
    fields.Optional("animTime", animTime);
}

void FairyInteractionWithUnicorn::Describe(Fields& fields) {
    fields.Required("fairyOffset", fairyOffset);
    fields.Optional("fairyDirection", fairyDirection);
    fields.Required("interactionSteps", interactionSteps);
    fields.Optional("animalStateAfterInteraction", animalStateAfterInteraction);
    fields.Optional("fairyEffect", fairyEffect);
    // Has no effect unless `fairyEffect` is `HairColorChange`.
    fields.Optional("stepIndex", stepIndex);
}

auto FairyInteractionWithUnicorn::PreparePositions(Arrival fairy, Arrival animal, Direction animalLooks) const
    -> Positions {
    // With `Neutral` the sign of the script's x is dropped: an x of -2 at scale 1 becomes 2 for a
    // creature looking right and -2 for one looking left.
    Vec3 offset = fairyOffset * AnimalController::SceneScaleMultiplier();
    if (fairyDirection == Direction::Neutral)
        offset.x = std::abs(offset.x) * (animalLooks == Direction::Right ? 1 : -1);

    Positions places{animal.position + offset, animal.position};
    // If both or neither were dragged, she keeps her x and takes her height and depth from the
    // creature. If only the creature was, she stays put.
    if (fairy.isDragged == animal.isDragged) {
        places.fairy.x = fairy.position.x;
    } else if (animal.isDragged) {
        places.fairy = fairy.position;
    }
    if (animal.isDragged) {
        // Counted back from her place: with her at x 5 and an offset of 2, the creature goes to x
        // 3. Its height is then taken from its depth, so that it lands on the floor.
        places.animal = places.fairy - offset;
        places.animal.y = RoomRestrictions::GetYFromZ(places.animal.z);
    }
    return places;
}

}  // namespace game::inline creatures
