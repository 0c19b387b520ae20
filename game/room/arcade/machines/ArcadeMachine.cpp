/*
 * Resets the main animation tracks of the seated creature, which callers must make sure is there.
 */
#include "game/room/arcade/machines/ArcadeMachine.h"

#include "game/creatures/adults/BaseAnimalBehaviour.h"
#include "game/creatures/animation/adult/UnicornAnimations.h"

namespace game::inline room {

void ArcadeToy::ResetAnimalTracks() const {
    animal->animController->ResetAllMainTracks();
}

}  // namespace game::inline room
