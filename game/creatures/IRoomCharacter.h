#pragma once

#include <functional>

#include "game/Game.h"

namespace game::inline creatures {

BOOST_DEFINE_ENUM_CLASS(RoomCharacterType, Animal, Fairy, BabyAnimal)
BOOST_DEFINE_ENUM_CLASS(FoodType, Default, ChristmasCookieHuman, ChristmasCookieStar)

/// What the room's food, boombox and dances need of a creature or the fairy.
class IRoomCharacter {
public:
    virtual ~IRoomCharacter() = default;

    virtual RoomCharacterType GetRoomCharacterType() const = 0;
    virtual Vec3 Position() const = 0;
    /// Whether it is free for a scene with another character.
    virtual bool CanInteractWithChar() const = 0;

    /// Whether it would stop for food that is held out.
    virtual bool CanWait() const = 0;
    virtual void WaitForFood() = 0;
    virtual bool CanEat() const = 0;
    virtual void Eat(FoodType food) = 0;
    virtual bool IsEating() const = 0;

    virtual bool CanDance() const = 0;
    virtual void StartDancing() = 0;
    virtual void StopDancing() = 0;
    virtual bool IsDancing() const = 0;

    /// Called once, however the dance ends. Set it before starting the dance.
    std::function<void()> OnDancingStateEnd;
};

}  // namespace game::inline creatures
