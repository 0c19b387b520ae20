#pragma once

#include <vector>

#include "engine/content/Fields.h"
#include "engine/render/Camera.h"
#include "game/Game.h"

namespace game::inline minigames {

struct BackgroundLayer {
    void Describe(Fields& fields);

    /// The share of the camera's climb that it makes too: 0 stands with the platforms, 1 is infinitely far.
    float distance = 0.5f;
    /// Its z.
    float distanceFromCam = 25;
};

/// The scenery about one height. Its children are its layers, which are centred in the view when the camera has
/// climbed `chunkIndex` world shifts, and are only on while it is near.
class BackgroundChunk final : public Component {
public:
    void Describe(Fields& fields) override;
    void Validate() override;
    void LateTick() override;

    void Init(Camera& camera, float shiftDistance);
    /// The number of world shifts so far.
    void SetJumperChunkIndex(int index) { jumperChunkIndex = index; }

private:
    std::vector<BackgroundLayer> layers;
    int chunkIndex = 0;
    /// In world shifts.
    int visibilityDistance = 2;
    /// Once left behind, it moves ahead to be passed again.
    bool handOverHand = false;

    Handle<Camera> gameCamera;
    float repositionDistance = 0;
    int jumperChunkIndex = 0;
};

}  // namespace game::inline minigames
