#pragma once

#include "engine/ui/graphics/UILabel.h"
#include "game/frame/progress/PlayerDataManager.h"

namespace game::inline activities {

/// A label with the name that the player gave an adult; hidden if there is none.
class NameTagUI final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("nameLabel", nameLabel); }

    void InitTag(UnicornTypes kind) {
        const bool isAdult = PlayerDataManager::IsAdult(kind);
        const auto record = isAdult ? PlayerDataManager::TryGetNamingData(kind) : std::nullopt;
        nameLabel->Owner().SetActive(record && !record->name.empty());
        if (record) nameLabel->SetText(record->name);
    }

private:
    Handle<UILabel> nameLabel;
};

}  // namespace game::inline activities
