#pragma once

#include "game/room/toys/ToyAnimations.h"
#include "game/room/toys/ToyBase.h"

namespace game::inline room {

class ToyFerrisWheel;

/// One gondola of the wheel.
class FerrisWheelSeatBase final : public ToyBase {
public:
    void Describe(Fields& fields) override;
    /// Answers like any empty toy, and leaves the wheel's round alone.
    void OnTouch(const SharedTouch& touch) override;
    void BeginRemove() override;

    bool HasAnimal() const { return IsEquipped(); }

private:
    void EndEquip() override;
    /// A taller rider sinks deeper, so that the rim hides the legs of every body and shows its back and head.
    Vec3 SeatPosition() const override;

    Handle<ToyFerrisWheel> ferrisWheel;
    /// How high above the seat every rider's middle sits: a small one shows its collar over the rim, a tall one its
    /// back.
    float riderMiddle = 1.3f;
};

/// Turns, to its own music, from when its last seat is taken until the first creature leaves.
class ToyFerrisWheel final : public Component, public ITouchable {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnDestroyed() override;
    /// The first tap in the wheel's life orders one more round.
    void OnTouch(const SharedTouch& touch) override;

    void SeatTaken();
    void SeatFreed();

private:
    void Stop();

    /// Its active clip carries the seats.
    Handle<ToyAnimations> animList;
    std::vector<Handle<FerrisWheelSeatBase>> seats;

    Handle<AudioSource> audioSource;
    bool isQueued = false;
};

}  // namespace game::inline room
