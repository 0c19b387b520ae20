/*
 * Places one piece of scenery relative to the number of world shifts and slides its layers against
 * the camera for parallax. Nothing happens until Init has supplied the camera; from then on
 * LateTick works everything out afresh from the current shift count.
 */
#include "game/minigames/jumper/scenery/BackgroundChunk.h"

namespace game::inline minigames {

void BackgroundLayer::Describe(Fields& fields) {
    fields.Required("distance", distance);
    fields.Optional("distanceFromCam", distanceFromCam);
}

void BackgroundChunk::Describe(Fields& fields) {
    fields.Required("layers", layers);
    fields.Required("chunkIndex", chunkIndex);
    fields.Optional("visibilityDistance", visibilityDistance);
    fields.Optional("handOverHand", handOverHand);
}

void BackgroundChunk::Validate() {
    // LateTick pairs layer and child by index.
    if (std::ssize(layers) != Owner().ChildCount()) throw ContentError("layers needs one entry for each child");
}

void BackgroundChunk::Init(Camera& camera, float shiftDistance) {
    gameCamera = camera;
    repositionDistance = shiftDistance;
}

void BackgroundChunk::LateTick() {
    if (!gameCamera) return;
    // With a visibility of 2, chunk 0 becomes chunk 4 when the count reaches 2, going from two
    // shifts behind to two ahead.
    if (handOverHand && chunkIndex <= jumperChunkIndex - visibilityDistance) chunkIndex += 2 * visibilityDistance;
    const int ahead = chunkIndex - jumperChunkIndex;
    Owner().SetY(repositionDistance * ahead);

    // Needs the chunk's new height, so it follows SetY. If the camera comes down by one shift
    // distance as the count goes up by one, this value stays the same and the layers do not jump.
    const float cameraAbove = gameCamera->Owner().Position().y - Owner().Position().y;
    for (int i = 0; i < std::ssize(layers); ++i) {
        Object& layer = Owner().Child(i);
        layer.SetActive(std::abs(ahead) <= visibilityDistance);
        // With a share of 0.5 and the camera 10 above the chunk, the layer rises 5 and so seems to
        // pass at half speed.
        layer.SetLocalPosition({0, cameraAbove * layers[i].distance, layers[i].distanceFromCam});
    }
}

}  // namespace game::inline minigames
