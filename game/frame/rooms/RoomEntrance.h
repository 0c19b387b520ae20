#pragma once

#include "engine/core/Component.h"
#include "game/creatures/roster/AnimalSelection.h"
#include "game/frame/RoomType.h"

namespace game::inline creatures {
class BaseAnimalBehaviour;
}

namespace game::inline frame {

class HoverFeedback;

/// A door to another room or an activity. Once unlocked, every door to that target stays so for good.
class RoomEntrance : public Component {
public:
    static bool IsEntranceUnlocked(RoomType type);
    static void UnlockEntrance(RoomType type);

    /// Who went through a door, kept across the scene change for the other side to bring in and then clear.
    static void SelectEntranceAnimal(const AnimalSelectionData& animal);
    static std::optional<AnimalSelectionData> TryGetSelectedAnimal();
    static void ClearSelectedAnimal();

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnActivated() override;

    bool IsUnlocked() const { return isUnlocked; }
    /// Changes this door alone, and saves nothing.
    void SetUnlocked(bool unlocked);
    void Unlock();

    /// The creature that is passing through, if any. The door does not answer to hovering meanwhile.
    Handle<BaseAnimalBehaviour> Animal() const { return animal; }
    void SetAnimal(Handle<BaseAnimalBehaviour> passing);

    /// Sends the creature through, unless another is passing.
    virtual void BeginTransition(BaseAnimalBehaviour& passing);
    /// Changes to the target's scene, once the creature is through.
    virtual void FinishTransition();

protected:
    RoomType targetRoom = RoomType::Undefined;
    /// Answers only while the door is unlocked.
    Handle<HoverFeedback> feedback;
    /// False while the room's input is off.
    bool canClick = true;

private:
    bool unlockedByDefault = false;
    bool isUnlocked = false;
    Handle<BaseAnimalBehaviour> animal;
};

}  // namespace game::inline frame
