#pragma once

#include "game/room/toys/PuppetToy.h"

namespace game::inline room {

/// The creature jumps on the spot, and the rope turns once for each jump.
class ToyJumpRope final : public PuppetToy {
public:
    void Describe(Fields& fields) override;

private:
    void EndEquip() override;
    void EquippedUpdate() override;
    void StopToyAnimation() override;
    void OnClipEvent(std::string_view name) override;

    /// Both included.
    int minJumps = 0, maxJumps = 0;
    Asset<AudioClip> ropeUpSound, ropeDownSound;

    /// The jumps that are left.
    int jumpCount = 0;
};

}  // namespace game::inline room
