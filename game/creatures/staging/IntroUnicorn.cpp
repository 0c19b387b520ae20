/*
 * Dresses a creature once when it starts, then sets its clips looping, each on its own track entry
 * from the list. Everything it wears and plays comes from the described fields.
 */
#include "game/creatures/staging/IntroUnicorn.h"

#include "game/creatures/animation/adult/UnicornAnimations.h"
#include "game/frame/MainConfig.h"
#include "game/looks/catalogue/DressUpDatabase.h"
#include "game/looks/skins/UnicornSkinController.h"

namespace game::inline creatures {

void IntroUnicorn::Describe(Fields& fields) {
    fields.Required("unicornType", unicornType);
    fields.Optional("skinController", skinController);
    fields.Required("unicornAnimations", unicornAnimations);
    fields.Required("animList", animList);
    fields.Optional("christmasDressUp", christmasDressUp);
}

void IntroUnicorn::OnStarted() {
    if (skinController) {
        // The skin goes on first, because the clothes are added to whatever skin is current.
        skinController->SetSkinWithPupils(unicornType);
        if (MainConfig::IsChristmas()) {
            for (const UnicornDressUpItem item : christmasDressUp) {
                // An item that the database does not find is passed over, and the rest still go
                // on.
                if (const DressUpData* const data = DressUpDatabase::Find(item)) {
                    skinController->AddClothesToCurrentSkin(*data, SaveLook::No);
                }
            }
        }
    }
    for (const auto& [clip, track] : animList) unicornAnimations->PlayAnimation(clip, Playback::Loop, track);
}

}  // namespace game::inline creatures
