#pragma once

#include "engine/input/InputFeed.h"
#include "game/creatures/adults/BaseAnimalBehaviour.h"
#include "game/creatures/roster/AnimalController.h"
#include "game/frame/rooms/RoomRestrictions.h"
#include "tests/support/GameTest.h"

namespace tests {

/// A real room with adults in it.
class AdultsTest : public GameTest {
protected:
    /// The first `count` kinds, grown up and side by side around the middle of the room.
    static SaveKeys Adults(int count) {
        const std::vector<UnicornTypes> kinds = FirstKinds(count);
        SaveKeys keys = Owned(kinds, Stage::Grown, {{"BackstageVisited", "1"}});
        for (int id = 0; id < count; ++id) keys[KindKey(kinds[id], "x")] = std::to_string(2 * id - count);
        return keys;
    }

    static BaseAnimalBehaviour& Adult(int index = 0) { return *AnimalController::Animals().at(index); }
    static Vec3 Floor(float x, float z) { return {x, RoomRestrictions::GetYFromZ(z), z}; }
    static float HeightAboveFloor(const BaseAnimalBehaviour& animal) {
        return animal.Position().y - RoomRestrictions::GetYFromZ(animal.Position().z);
    }

    /// The seconds that it took; fails the test at the limit.
    static double RunUntil(const std::function<bool()>& condition, double limit = 30) {
        double seconds = 0;
        for (; !condition() && seconds < limit; seconds += FRAME) RunFrames();
        EXPECT_TRUE(condition()) << "not within " << limit << " s";
        return seconds;
    }

    static double RunUntil(const BaseAnimalBehaviour& animal, AnimalState state, double limit = 30) {
        return RunUntil([&] { return animal.State() == state; }, limit);
    }

    static Vec2 OnScreen(Vec3 world) { return Camera::Main()->WorldToScreen(world); }

    static void PickUp(const BaseAnimalBehaviour& animal) {
        InputFeed::FingerDown(0, OnScreen(animal.Position() + Vec3(0, 0.5f, 0)));
        RunFrames(2);
    }
};

}  // namespace tests
