#pragma once

#include "engine/content/Template.h"
#include "game/room/toys/PuppetToy.h"

namespace game::inline room {

/// A bath that lasts as long as the puppet's clip, whose events turn the water and the shampoo on and off.
class ToyBathtub final : public PuppetToy {
public:
    void Describe(Fields& fields) override;

private:
    /// Particles that pour from a place.
    struct Spout {
        void TurnOn();
        void TurnOff() const;
        void Clear();

        Template particles;
        Handle<Object> pivot;
        Handle<Object> running;
    };

    void EndEquip() override;
    void StopToyAnimation() override;
    void OnClipEvent(std::string_view name) override;

    Spout water, shampoo;
};

}  // namespace game::inline room
