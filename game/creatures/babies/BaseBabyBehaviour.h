#pragma once

#include <optional>

#include "engine/content/Template.h"
#include "engine/core/Tween.h"
#include "engine/rig/TrackEntry.h"
#include "game/creatures/AnimalData.h"
#include "game/creatures/IRoomCharacter.h"
#include "game/creatures/babies/NewbornUnicornAnimations.h"
#include "game/frame/input/OrvaTouch.h"

namespace engine::inline physics {
class Collider2D;
}

namespace game::inline ui {
class Hint;
class Timer;
}  // namespace game::inline ui

namespace game::inline creatures {

class MindBubble;

/// Saved by number. `CanGrow` is an egg whose countdown is over, or a newborn that has eaten enough.
BOOST_DEFINE_ENUM_CLASS(AnimalBabyState, CantInteract, CanInteract, CanGrow, ShowAffection)
/// What a newborn needs. Saved by number.
BOOST_DEFINE_ENUM_CLASS(AnimalBabyStatus, Sleep, Idle, Hungry, Eat)

/// A creature until it grows up. As an egg it counts down by the wall clock and then waits to be tapped open; as a
/// newborn it drinks and sleeps until a tap replaces it with the adult. All that it remembers is saved under its id.
/// The two stages are in EggStage.cpp and NewbornStage.cpp.
class BaseBabyBehaviour : public Component, public ITouchable, public IRoomCharacter {
public:
    /// In seconds, for an egg beyond the roster's table.
    static constexpr float DEFAULT_HATCH_TIME = 172800;
    static constexpr int SKIP_HATCHING_COST = 20;
    static constexpr int SKIP_TIME_MINUTES = 20;

    void Describe(Fields& fields) override;
    void Validate() override;
    void OnActivated() override;
    void Tick() override;
    void OnDestroyed() override;
    void OnTouch(const SharedTouch& touch) override;

    /// Binds it to its creature, and takes up where that left off.
    virtual void SetAnimalData(const AnimalData& data);
    /// Has the new egg that `SetAnimalData` lays come out of `origin`, in sight of whoever made it: it pops out there,
    /// flies to where it was made with the room's view going along, and lands there with a bounce. Its countdown and
    /// its taps wait for it to land. Called before `SetAnimalData`.
    void ComeOutOf(Vec3 origin) { arrivesFrom = origin; }
    const AnimalData& Data() const { return animalData; }
    UnicornTypes Kind() const { return animalData.type; }
    AnimalLifeTypes Stage() const { return animalData.lifeType; }
    AnimalBabyState State() const { return state; }
    AnimalBabyStatus Status() const { return status; }

    /// Fades in, or vanishes at once. While hidden it takes no touches.
    void Show(bool visible);
    /// Switched off, it lets what is dragged over it find the creatures behind.
    void SetColliderActive(bool active);

    Timer* Countdown() const { return timer.Get(); }
    /// An egg sets its countdown afresh from the save.
    void UpdateTimer();
    /// An egg's countdown ends now.
    void RemoveTimer();
    /// Makes a newborn ready to grow up, however little it has eaten.
    void NewbornCanGrow();
    void PlayStarEffect() const { PlayEffect(FXStarExplosion); }

    RoomCharacterType GetRoomCharacterType() const override { return RoomCharacterType::BabyAnimal; }
    /// Where it stands; for an egg that is still flying in, the place where it lands.
    Vec3 Position() const override { return landing.value_or(Owner().Position()); }
    bool CanEat() const override { return status == AnimalBabyStatus::Hungry; }
    void Eat(FoodType) override { ChangeStatus(AnimalBabyStatus::Eat); }
    bool CanInteractWithChar() const override { return false; }
    bool CanWait() const override { return false; }
    void WaitForFood() override {}
    bool IsEating() const override { return false; }
    bool CanDance() const override { return false; }
    void StartDancing() override {}
    void StopDancing() override {}
    bool IsDancing() const override { return false; }

protected:
    int TapsToHatch() const { return tapToHatchCount; }
    virtual TrackEntry PlayAnimation(BabyAnimation name, Playback playback, int index = RANDOM_CLIP) = 0;
    /// Loops the clip once the one that is playing has ended.
    virtual void AddToPlaySequence(BabyAnimation name) = 0;

private:
    /// The end of each sleep is spent yawning and stretching.
    static constexpr float WAKE_TIME = 2;

    /// The save key of this name for this creature.
    std::string Key(std::string_view name) const { return std::string(name) + std::to_string(animalData.id); }
    /// Saves the stage, and where the creature stands.
    void ChangeType(AnimalLifeTypes stage);
    void ChangeState(AnimalBabyState newState);
    void PlayEffect(const Template& effect) const;
    void SetAlpha(float alpha);

    void BeginAsEgg();
    Task Arrive(Vec3 origin);
    float HatchTime() const;
    void TickEgg();
    void TapEgg();
    void ShowCracks();
    void PlayHint();
    void OpenWatchAdToSpeedUpPopUp();
    void OnTimeSkip();

    void Hatch();
    void ResumeAsNewborn();
    void BecomeNewborn();
    void ChangeStatus(AnimalBabyStatus newStatus);
    Task ShowAffection();
    Task Drink();
    Task Sleep();
    void GrowUp();

    Handle<Timer> timer;
    Handle<MindBubble> mindBubble;
    Handle<Hint> tapHint;
    Handle<Collider2D> clickCollider;
    Template templateFXEgg;
    Template FXStarExplosion;
    Template templateFXGrow;
    int tapToHatchCount = 3;
    int feedToGrowCount = 3;
    float minSleepTime = 5, maxSleepTime = 10;
    float affectionTime = 3;
    float fadeTime = 0.5f;

    AnimalData animalData;
    AnimalBabyState state = AnimalBabyState::CanInteract;
    AnimalBabyStatus status = AnimalBabyStatus::Idle;
    int tapToHatchCounter = 0;
    int feedToGrowCounter = 0;
    float tapToHatchCooldown = 0;
    /// What a ready egg is playing; at its end the egg bounces again.
    TrackEntry eggJump;
    /// The newborn's present meal, sleep or greeting.
    TaskHandle routine;
    Tween fade;
    bool visible = true;
    std::optional<Vec3> arrivesFrom;
    /// Its place on the floor while it flies there.
    std::optional<Vec3> landing;
};

/// The egg and newborn of any kind of creature.
class UnicornBabyBehaviour final : public BaseBabyBehaviour {
public:
    void Describe(Fields& fields) override;
    /// Each tap but the last, which hatches the egg, has a click clip and a crack stage of its own.
    void Validate() override;
    void SetAnimalData(const AnimalData& data) override;

private:
    TrackEntry PlayAnimation(BabyAnimation name, Playback playback, int index) override;
    void AddToPlaySequence(BabyAnimation name) override;

    Handle<NewbornUnicornAnimations> animator;
};

}  // namespace game::inline creatures
