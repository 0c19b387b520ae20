/*
 * Builds a single skin in which each listed placeholder is remapped to its kind's egg picture,
 * then puts it on the skeleton. The remapped attachments come from the default skin; if it lacks
 * one, this throws and the new skin is never set.
 */
#include "game/economy/boxes/EggSlots.h"

#include "engine/rig/Rig.h"
#include "game/economy/UnicornSpawnData.h"

namespace game::inline economy {

void ShowEggs(Rig& rig, std::initializer_list<EggSlot> eggs) {
    Skeleton& skeleton = rig.GetSkeleton();
    const auto skin = std::make_shared<Skin>("newSkin");
    for (const EggSlot& egg : eggs) {
        const int slot = rig.Data().FindSlot(egg.slot);
        const Attachment* const placeholder = skeleton.DefaultSkin().Find(slot, egg.placeholder);
        if (!placeholder) throw ContentError(fmt::format("the rig has no {} in slot {}", egg.placeholder, egg.slot));
        skin->Set(slot, std::string(egg.placeholder), placeholder->Remapped(UnicornSpawnData::Of(egg.kind).Egg()));
        skeleton.Show(slot, egg.placeholder);
    }
    skeleton.SetSkin(skin);
    rig.Step(0);
}

}  // namespace game::inline economy
