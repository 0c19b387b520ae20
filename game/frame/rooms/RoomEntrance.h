#pragma once

#include "engine/core/Component.h"
#include "game/creatures/roster/AnimalSelection.h"
#include "game/frame/RoomType.h"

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
};

}  // namespace game::inline frame
