#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Listeners.h"
#include "game/frame/input/OrvaTouch.h"
#include "game/ui/timers/CoolDownTimer.h"

namespace engine::inline audio {
class AudioSource;
}

namespace game::inline ui {
class Timer;
}

namespace game::inline frame {
class HoverFeedback;
}

namespace game::inline creatures {

class BaseAnimalBehaviour;

/// A bed for adults that walk, fall or are dropped into it. They sleep by the wall clock, so through a restart too.
/// It must start after the room has loaded its creatures.
class BedBehaviour final : public Component, public ITouchable, public IOverlapListener, public ICoolDownSource {
public:
    /// In seconds; the fuller the room, the longer.
    static int GetSleepTime();

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnStarted() override;
    void Tick() override;
    void OnTouch(const SharedTouch&) override {}
    void OnOverlapBegin(Collider& other) override;
    std::string_view CoolDownKind() const override { return "Bed"; }

    /// Sends the creature to the first free seat, if there is one and the creature is willing.
    bool TrySeat(BaseAnimalBehaviour& animal, bool enterOnCollision);
    bool IsSeatEmpty(int seat) const { return !seats.at(seat).animal; }
    /// One for each seat, shown while someone sleeps there.
    std::vector<Timer*> Countdowns() const;

private:
    struct Seat {
        void Describe(Fields& fields);

        Handle<Object> place;
        Handle<Timer> timer;

        Handle<BaseAnimalBehaviour> animal;
        Handle<AudioSource> snore;
    };

    std::string SleeperKey(int seat) const;
    void RestoreSeat(int seat);
    /// Seats a creature that carries its seat data; with `equipLoad` it is there already. False if it is unwilling.
    bool BeginEquip(BaseAnimalBehaviour& animal, bool equipLoad);
    void FinalizeEquip(int seat);
    void LieDown(Seat& seat);
    void BeginRemove(Seat& seat);
    void FinalizeRemove(int seat);
    void Tire(BaseAnimalBehaviour& animal);
    void UpdateHoverFeedback();

    std::vector<Seat> seats;
    /// Its number in save keys.
    int bedType = 0;
    Handle<HoverFeedback> hoverFeedback;
    Vec3 exitPos{0};
};

}  // namespace game::inline creatures
