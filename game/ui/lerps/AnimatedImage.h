#pragma once

#include "engine/core/Random.h"
#include "game/ui/lerps/LerpColor.h"
#include "game/ui/lerps/LerpScale.h"

namespace game::inline ui {

/// Has objects that each carry a `LerpScale` and a `LerpColor` pop in one after another.
class AnimatedImage final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("objList", objList);
        fields.Optional("minDelay", minDelay);
        fields.Optional("maxDelay", maxDelay);
    }

    void OnStarted() override {
        for (const auto& object : objList) {
            object->RequireComponent<LerpScale>().StartLerp(Random::Cosmetic().Range(minDelay, maxDelay));
            object->RequireComponent<LerpColor>().StartLerp(Random::Cosmetic().Range(minDelay, maxDelay));
        }
    }

private:
    std::vector<Handle<Object>> objList;
    float minDelay = 0;
    float maxDelay = 1;
};

}  // namespace game::inline ui
