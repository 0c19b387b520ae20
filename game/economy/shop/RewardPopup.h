#pragma once

#include <span>
#include <vector>

#include "engine/content/Template.h"
#include "game/ui/popups/PopupController.h"

namespace game::inline economy {

/// Shows a dance item that was just bought or won: a move by one dancer, a formation by one on each of its places.
class RewardPopup : public PopupController {
public:
    void Describe(Fields& fields) override;

    /// For when it has been shown.
    void Init(std::string_view itemName, std::string_view title);

protected:
    virtual void ShowFormation(std::string_view itemName);

private:
    void ShowDanceMove(std::string_view itemName);
    void ShowDancers(std::span<const Vec2> positions, Object& stage, int moveIndex);

    Handle<UILabel> textField;
    Template unicornTemplate;
    Handle<Object> danceFormationParent, danceMoveParent;
    /// For what needs more room above: the arrow formation, and the two highest jumps.
    Handle<Object> danceFormationLowerParent, danceJumpParent;
    Vec2 offset{0, -0.25f};

    /// Kept from one showing to the next.
    std::vector<Handle<Object>> unicorns;
};

}  // namespace game::inline economy
