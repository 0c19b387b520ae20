#pragma once

#include <vector>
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
    /// Each stands for the sprites on and below it.
    std::vector<Handle<Object>> renderersToRemove;
    std::vector<Handle<UIImage>> imagesToRemove;
};

}  // namespace game::inline frame
