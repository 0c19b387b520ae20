#pragma once

#include <vector>

#include "game/Game.h"

namespace game::inline room {

/// Wobbles one of its items at a time, sideways about its parent's middle.
class RandomItemShake final : public Component {
public:
    void Describe(Fields& fields) override;
    void Validate() override;
    void OnStarted() override;
    void Tick() override;

private:
    void StartShake();

    float speed = 1, amount = 1;
    float minTime = 2, maxTime = 4;
    std::vector<Handle<Object>> objList;

    Handle<Object> item;
    Vec3 beginPos{0};
    float timeLeft = 0;
};

}  // namespace game::inline room
