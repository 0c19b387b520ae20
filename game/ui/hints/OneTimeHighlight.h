#pragma once

#include <string>

#include "engine/content/Fields.h"
#include "engine/core/Component.h"
#include "game/Game.h"
#include "sdk/core/SavedData.h"

namespace game::inline ui {

/// Decoration that goes for good once the player has used what it points at.
class OneTimeHighlight final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("key", key);
        fields.Method("RemoveHighlight", [this] { RemoveHighlight(); });
    }

    void OnActivated() override {
        if (SavedData::GetInt(key) == 1) Owner().Destroy();
    }

    void RemoveHighlight() {
        SavedData::SetInt(key, 1);
        Owner().Destroy();
    }

private:
    std::string key;
};

}  // namespace game::inline ui
