/*
 * Blanks the listed sprites and UI images, then has the engine unload what is unused; in the other
 * order those pictures would still be in use and stay loaded.
 */
#include "game/frame/rooms/Optimizer.h"

#include "engine/content/Asset.h"
#include "engine/render/Sprite.h"

namespace game::inline frame {

Task Optimizer::UnloadAssets() {
    const auto self = Instance();
    if (!self) co_return;
    for (const Object* object : self->renderersToRemove) {
        if (!object) continue;
        for (Sprite* sprite : object->GetComponentsInChildren<Sprite>(Search::All)) sprite->picture = {};
    }
    for (UIImage* image : self->imagesToRemove) {
        if (image) image->picture = {};
    }
    Assets::UnloadUnused();
    // A caller that awaits this goes on one frame after the unloading.
    co_await NextFrame();
}

void Optimizer::Describe(Fields& fields) {
    fields.Optional("renderersToRemove", renderersToRemove);
    fields.Optional("imagesToRemove", imagesToRemove);
}

}  // namespace game::inline frame
