#pragma once

#include <array>
#include <functional>
#include <span>
#include <string_view>
#include <utility>

#include "engine/render/Camera.h"
#include "engine/rig/Rig.h"
#include "game/room/arcade/machines/AirHockeySeat.h"
#include "game/room/toys/ToyBase.h"
#include "tests/game/creatures/AdultsTest.h"

namespace tests {

/// The arcade, with the creatures and machines a test asks for.
class ArcadeTest : public AdultsTest {
protected:
    static SaveKeys With(SaveKeys keys, const SaveKeys& more) {
        for (const auto& [key, value] : more) keys[key] = value;
        return keys;
    }

    static void EnterWithAllMachines() {
        Enter(Scenes::ArcadeRoom,
              With(Adults(2),
                   {{"HammerToy_u", "1"}, {"CottonCandyMachine_u", "1"}, {"AirHockey_u", "1"}, {"Karaoke_u", "1"}}));
    }

    /// Where the picture in a slot of a machine's looks is drawn on the screen.
    static Rect SlotOnScreen(Object& machine, std::string_view name) {
        Rig& rig = machine.FindChild("Looks")->RequireComponent<Rig>();
        const Skeleton& skeleton = rig.GetSkeleton();
        const int slot = skeleton.Data().FindSlot(name);
        const Attachment& shown = *skeleton.ShownAttachment(slot);
        const Affine bone = skeleton.BoneTransforms()[skeleton.Data().slots[slot].bone];
        return Camera::Main()->WorldToScreenTransform() * Affine(rig.Owner().WorldMatrix()) * skeleton.SheetToObject() *
               bone * shown.placement * shown.LoadPicture().InkBounds();
    }

    static AirHockeySeat& Side(const char* name) { return Object::Find(name)->RequireComponent<AirHockeySeat>(); }

    // Each of these is written beside the only tests that use it: in ArcadePlayTest.cpp,
    static void Seat(ToyBase& toy, BaseAnimalBehaviour& animal);
    static void ExpectFreeOnTheFloor(const BaseAnimalBehaviour& animal);
    // in ArcadePricesTest.cpp,
    static Rect LockOnScreen(Object& machine);
    static void Tap(Vec2 point);
    // and in ArcadeLayoutTest.cpp.
    static void OpenAtEveryShapeAndSeason(std::span<const Vec2> shapes, const std::function<void(Vec2, bool)>& look);
    static SaveKeys OpenWithANewborn();
    static void ExpectEveryEggInsideTheWalls(const std::string& where);
    static std::array<float, 2> ScrollEnds();
    static std::pair<int, int> RowsDrawnBy(const std::function<void(bool)>& show);
    static int PixelsShownOfSlot(Object& machine, std::string_view name);
};

}  // namespace tests
