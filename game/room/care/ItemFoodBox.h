#pragma once

#include <map>

#include "game/room/care/ItemBehaviour.h"

namespace game::inline room {

/// The treat for adults and the fairy: a creature stops when it is held out, and eats when it is let go.
class ItemFoodBox final : public ItemBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnActivated() override { SetFoodBasedOnTheme(); }
    void OnTouch(const SharedTouch& touch) override;
    void CancelInteraction() override;

    void SetAvailable(bool available);
    /// At Christmas one of the cookies, drawn anew after every meal.
    void SetFoodBasedOnTheme();
    /// A food without a picture gives way to the default.
    void SetFood(FoodType food);
    const Picture& GetAvailableFoodSprite() const { return foods.at(foodType); }

private:
    void DraggingUpdate() override;
    bool TryConsume() override;

    std::string tagFilter = "Animal";
    std::map<FoodType, Picture> foods;
    FoodType foodType = FoodType::Default;
};

}  // namespace game::inline room
