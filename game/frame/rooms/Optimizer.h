#pragma once

#include <vector>
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/UIImage.h"
#include "game/frame/Singleton.h"

namespace game::inline frame {

/// Lets go of a scene's large pictures behind the cover, so that they are gone before an ad or the next scene loads.
class Optimizer final : public PrivateSingleton<Optimizer> {
public:
    /// Ends at once in a scene that has no optimizer.
    static Task UnloadAssets();

    void Describe(Fields& fields) override;

private:
    std::vector<Handle<Sprite>> renderersToRemove;
    std::vector<Handle<UIImage>> imagesToRemove;
};

}  // namespace game::inline frame
