#pragma once

#include <vector>

#include "game/frame/input/OrvaTouch.h"

namespace game::inline frame {
class ScaleByZ;
class World;
struct GiftData;
}  // namespace game::inline frame

namespace game::inline economy {

/// The wrapped box that stands for one record of the main room's gift list. A tap pays the gift and bursts the box.
class Giftbox final : public Component, public ITouchable {
public:
    void Describe(Fields& fields) override;
    void Validate() override;
    void OnCreated() override;
    void OnStarted() override;
    void Tick() override;
    void OnTouch(const SharedTouch& touch) override;

private:
    /// False if the gift cannot be handed over now, and so must stay.
    bool TryPay(const GiftData& gift, World& world) const;
    void BurstStars() const;

    /// Its children are the wrappings, of which one is switched on.
    Handle<Object> looks;
    Handle<ScaleByZ> scaleByZ;
    float scaleSmoothTime = 0.15f;

    float scale = 0;
    float scaleVelocity = 0;
    float startZScale = 1;
};

}  // namespace game::inline economy
