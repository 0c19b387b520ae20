#pragma once

#include "engine/physics/Physics.h"
#include "game/frame/input/OrvaTouch.h"

namespace game::inline frame {

class ScaleByZ;

/// A coin that is thrown into the room. Once it has landed a touch collects it, or it collects itself after a while.
/// It is paid when it is destroyed, so that leaving the room loses none.
class WorldCoin final : public Component, public IContactListener, public ITouchable {
public:
    void Describe(Fields& fields) override;
    void Tick() override;
    void OnDestroyed() override;
    void OnContactBegin(const Contact& contact) override;
    void OnTouch(const SharedTouch&) override;

    /// Gives the coin its worth, and throws it.
    void InitCoin(int value);
    void Collect(bool playSound);
    /// Makes it touchable, and starts its wait.
    void SaveCoinData();

private:
    Handle<Body> rb;
    Handle<ScaleByZ> scaler;
    int coinAmount = 0;
    bool canTouch = false;
    float timer = 0;
};

}  // namespace game::inline frame
