#pragma once

#include <string>

#include "game/Game.h"

namespace game::inline frame {

/// Keeps its object's place on the floor in the save store, by writing it once a second.
class Saveable final : public Component {
public:
    /// Stores x and z, with two decimals, under the key followed by "x" and "z".
    static void SavePosition(const std::string& key, Vec3 position);

    void Describe(Fields& fields) override;
    void Tick() override;

    void ForceSave();

    std::string key;

private:
    float timer = 0;
};

}  // namespace game::inline frame
