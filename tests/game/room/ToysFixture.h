#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/creatures/adults/BaseAnimalBehaviour.h"
#include "game/creatures/animation/adult/UnicornAnimations.h"
#include "game/creatures/roster/AnimalController.h"
#include "game/frame/audio/SoundSource.h"
#include "game/frame/input/OrvaTouch.h"
#include "game/frame/rooms/BaseRoomController.h"
#include "game/frame/rooms/RoomRestrictions.h"
#include "game/frame/rooms/World.h"
#include "game/room/display/ItemsDisplay.h"
#include "game/room/toys/ToyBase.h"
#include "game/room/toys/loose/ToyBox.h"
#include "tests/support/GameTest.h"

namespace tests {

inline constexpr UnicornTypes BODIES[] = {UnicornTypes::SmallBlue, UnicornTypes::TallRainbow,
                                          UnicornTypes::DedozevAngel};

/// The main room with one adult of each body, who stand aside until a test needs them.
class Toys : public GameTest {
protected:
    void EnterRoom(SaveKeys keys = {}) {
        keys.insert(
            {{"FirstTimeIntro", "1"}, {"tutorialMode", "1"}, {"AnimalId", "3"}, {"MatchingMachineUnlocked", "1"}});
        for (int id = 0; const UnicornTypes kind : BODIES) {
            keys.insert(
                {{std::string(EnumName(kind)), "3"}, {fmt::format("{}Number", EnumName(kind)), std::to_string(id++)}});
        }
        Enter(Scenes::Room, keys);
        RunSeconds(0.1);
        for (int body = 0; body < 3; ++body) Park(Adult(body));
    }

    void EnterRoomWithEveryToy() {
        EnterRoom();
        Display().UnlockAllToys();
        World::Instance()->ExtendRoom();
        RunSeconds(1);
    }

    static ItemsDisplayBase& Display() { return *World::Instance()->ItemsDisplay(); }
    static BaseAnimalBehaviour& Adult(int body) { return *AnimalController::FindAnimalByType(BODIES[body % 3]); }
    static std::vector<ToyBase*> Seats(std::string_view toy) {
        const auto root = std::ranges::find(Object::Roots(), toy, &Object::Name);
        return root == Object::Roots().end() ? std::vector<ToyBase*>() : (*root)->GetComponentsInChildren<ToyBase>();
    }

    /// Far beyond the walls: parked on the floor, it would stand in the way of a toy placed there, and push a creature
    /// dropped on that toy into its entrance before the drop.
    static void Park(BaseAnimalBehaviour& animal) {
        animal.TakeManualControl();
        animal.SetPosition({1000 + animal.Data().id * 4, 0, 0});
    }

    /// Lets go of the creature over the seat's drop area, with the seat in view.
    static void Drop(BaseAnimalBehaviour& animal, const ToyBase& seat) {
        DropAt(animal, seat.hoverFeedback->Owner().Position());
    }

    /// Lets go of the creature at a point of the room, with the point in view.
    static void DropAt(BaseAnimalBehaviour& animal, Vec3 point) {
        World::Instance()->SetCameraX(point.x, true);
        animal.EndManualControl();
        animal.coolDownTimer->Reset();
        // Clear of every toy's round body: the trampoline's, the furthest back of those on the floor, reaches back to a
        // depth of -1.9, and the back row's come forward to 2.7. A finger holds a creature further forward, no deeper
        // than the middle of the floor, but placed there at once it could stand inside the body of the toy below it.
        animal.SetPosition({point.x, point.y, 0.8f});
        RunFrames(2);
        animal.SetState(AnimalState::GetBackUp);
        BaseRoomController::TryInteractWithReleasedAnimal(animal, *TouchAt(point));
    }

    /// The toy that takes the creature standing at `at`, while its cooldown keeps it off the kind of `tired`, if any;
    /// the creature is taken out again at once.
    static ToyBase* ToyTakingAt(BaseAnimalBehaviour& animal, Vec3 at, Object* tired) {
        Park(animal);
        RunFrames(2);
        World::Instance()->SetCameraX(at.x, true);
        animal.EndManualControl();
        animal.coolDownTimer->Reset();
        if (tired) animal.coolDownTimer->StartTimer(tired);
        animal.SetPosition(at);
        RunFrames(3);
        if (!animal.IsInToy()) return nullptr;
        ToyBase* const toy = &*animal.activeToy;
        toy->TakeOut();
        return toy;
    }

    /// Walks the creature into the box's path; whether the box then sits upside down on it within 3 s.
    [[nodiscard]] static bool WalkIntoTheBox(BaseAnimalBehaviour& animal) {
        const Object& box = The<ToyBox>().Owner();
        World::Instance()->SetCameraX(box.Position().x, true);
        const float lane = box.Position().z + 0.6f;
        animal.SetPosition({box.Position().x + 2.5f, RoomRestrictions::GetYFromZ(lane), lane});
        animal.ForceMoveToTarget({box.Position().x - 4, 0, lane}, {});
        return RunUntil([&] { return std::abs(DeltaAngle(box.Angles().z, 180)) < 1; }, 3);
    }

    static std::shared_ptr<OrvaTouch> TouchAt(Vec3 point) {
        const Handle<Camera> camera = World::Instance()->gameCamera;
        return std::make_shared<OrvaTouch>(camera->WorldToScreen(point), camera);
    }

    template <class Condition>
    [[nodiscard]] static bool RunUntil(Condition holds, double limit) {
        for (double time = 0; time < limit && !holds(); time += FRAME) RunFrames();
        return holds();
    }

    static int LoopsSounding() {
        const auto isLoop = [](const SoundSource* sound) { return sound->source->loop && sound->source->IsPlaying(); };
        return static_cast<int>(std::ranges::count_if(Object::FindComponents<SoundSource>(), isLoop));
    }

    static void ExpectBackOnTheFloor(BaseAnimalBehaviour& animal) {
        const auto walks = [&] {
            const float height = animal.Position().y - RoomRestrictions::GetYFromZ(animal.Position().z);
            return animal.State() == AnimalState::Walking && animal.IsGrounded() && std::abs(height) < 0.1f;
        };
        ASSERT_TRUE(RunUntil(walks, 4)) << EnumName(animal.State());
        EXPECT_NEAR(DeltaAngle(animal.Owner().Angles().z, 0), 0, 0.01f);
        EXPECT_NEAR(animal.Owner().WorldScale().y, 1, 0.001f);
        EXPECT_EQ(animal.animController->Owner().LocalPosition().y, 0);
        EXPECT_TRUE(animal.sphereCollider->IsEnabled() && !animal.sphereCollider->IsTrigger());
        EXPECT_FALSE(animal.jumpSetup) << "it could never be picked up again";
    }

    // Each of these is written beside the only tests that use it: in ToysMachineryTest.cpp,
    static void Tap(BaseAnimalBehaviour& animal);
    // and in ToysInSightTest.cpp.
    static void ExpectDrawnOverAllOrNone(BaseAnimalBehaviour& walker, Vec3 at,
                                         const std::vector<const Drawable*>& drawn);
};

}  // namespace tests
