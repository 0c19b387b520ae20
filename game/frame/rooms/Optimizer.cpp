#include "game/frame/rooms/Optimizer.h"

#include "engine/content/Asset.h"

namespace game::inline frame {

Task Optimizer::UnloadAssets() {
    const auto self = Instance();
    if (!self) co_return;
    for (Sprite* sprite : self->renderersToRemove) {
        if (sprite) sprite->picture = {};
    }
    for (UIImage* image : self->imagesToRemove) {
        if (image) image->picture = {};
    }
    Assets::UnloadUnused();
    co_await NextFrame();
}

void Optimizer::Describe(Fields& fields) {
    fields.Optional("renderersToRemove", renderersToRemove);
    fields.Optional("imagesToRemove", imagesToRemove);
}

}  // namespace game::inline frame
