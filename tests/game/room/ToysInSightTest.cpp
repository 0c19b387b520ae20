#include <fmt/format.h>

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"
#include "engine/rig/Rig.h"
#include "engine/ui/RectTransform.h"
#include "game/creatures/babies/BaseBabyBehaviour.h"
#include "game/room/toys/loose/LavaLampToy.h"
#include "game/ui/timers/Timer.h"
#include "tests/game/room/ToysFixture.h"

namespace tests {

namespace {

/// Whether the camera draws `near` after `far`.
bool DrawnOver(const Drawable& near, const Drawable& far) {
    return std::pair(near.sortingOrder, -near.Owner().Position().z) >
           std::pair(far.sortingOrder, -far.Owner().Position().z);
}

const Drawable& Puppet(const BaseAnimalBehaviour& animal) {
    return animal.animController->Owner().RequireComponent<Rig>();
}

}  // namespace

/// Walks `walker` through the depths about `at` and expects it drawn over all of `drawn` or none of them at each.
void Toys::ExpectDrawnOverAllOrNone(BaseAnimalBehaviour& walker, Vec3 at, const std::vector<const Drawable*>& drawn) {
    for (int step = -30; step < 30; ++step) {
        const float z = at.z + (static_cast<float>(step) + 0.5f) * 0.01f;
        walker.SetPosition({at.x + 1, RoomRestrictions::GetYFromZ(z), z});
        const auto over =
            std::ranges::count_if(drawn, [&](const Drawable* under) { return DrawnOver(Puppet(walker), *under); });
        EXPECT_TRUE(over == 0 || over == std::ssize(drawn)) << "a walker at depth " << z << " is over " << over;
    }
    Park(walker);
}

namespace {

// A rider to be popped must stay where a finger can reach it, below the buttons along the top of the screen.
TEST_F(Toys, ABubbleFloatsBelowTheButtonsOnEveryFlight) {
    EnterRoomWithEveryToy();
    float buttonsBottom = UNLIMITED;
    for (const std::string_view name : {"ShopButton", "GamesButton", "BackButton"})
        if (const Object* button = Object::Find(name))
            buttonsBottom = std::min(buttonsBottom, button->RequireComponent<RectTransform>().ScreenRect().min.y);
    ASSERT_LT(buttonsBottom, UNLIMITED);
    ToyBase& machine = *Seats("BubbleMachine")[0];
    for (int flight = 0; flight < 6; ++flight) {
        BaseAnimalBehaviour& animal = Adult(flight);
        Drop(animal, machine);
        ASSERT_TRUE(RunUntil([&] { return machine.IsEquipped(); }, 2)) << flight;
        float top = -UNLIMITED;
        while (machine.IsEquipped()) {
            if (const Object* bubble = machine.Owner().FindDescendant("Bubble"))
                top = std::max(top, DrawnOnScreen(*bubble).max.y);
            RunFrames();
        }
        EXPECT_GT(top, buttonsBottom - 300) << "the bubble was never seen on flight " << flight;
        EXPECT_LT(top, buttonsBottom) << "flight " << flight;
        ExpectBackOnTheFloor(animal);
        Park(animal);
    }
}

// The fairy's island floats beside the piano and is drawn in front of it: a rider of any body, facing either way,
// must sit where its head stays in sight.
TEST_F(Toys, APianoPlayerSitsClearOfTheFairysIsland) {
    EnterRoomWithEveryToy();
    ToyBase& piano = *Seats("Piano")[0];
    const Object* island = Object::Find("FairyIsland");
    ASSERT_NE(island, nullptr);
    for (int body = 0; body < 3; ++body) {
        for (const Direction facing : {Direction::Left, Direction::Right}) {
            BaseAnimalBehaviour& animal = Adult(body);
            SCOPED_TRACE(fmt::format("{} facing {}", EnumName(BODIES[body]), EnumName(facing)));
            Drop(animal, piano);
            ASSERT_TRUE(RunUntil([&] { return piano.IsEquipped(); }, 2));
            animal.PlayAnimation(Animations::Idle, Playback::Loop, facing);
            RunSeconds(0.5);
            // Its head: the upper part of the puppet, on the side it faces.
            const Rect body = animal.animController->Owner().RequireComponent<Rig>().ScreenBounds();
            const float middle = body.Center().x;
            const Rect head{{facing == Direction::Left ? body.min.x : middle, body.max.y - body.Height() * 0.4f},
                            {facing == Direction::Left ? middle : body.max.x, body.max.y}};
            EXPECT_FALSE(head.Overlaps(DrawnOnScreen(*island)));
            piano.TakeOut();
            ExpectBackOnTheFloor(animal);
            Park(animal);
        }
    }
}

// A countdown over an egg that stands in front of a toy leaves the toy's face in sight, also where the face is that of
// a toy with several seats, or of the lava lamp.
TEST_F(Toys, AnEggsCountdownRisesOffTheFaceOfTheToyBehindIt) {
    EnterRoom({{"AnimalId", "4"},
               {"TallEmo", "0"},
               {"TallEmoNumber", "3"},
               {"EggHatching3", "1"},
               {"EggStart3", "2026-03-05T14:00:00.0000000"},
               {"Egg3", "2026-03-05T18:00:00.0000000"}});
    Display().UnlockAllToys();
    World::Instance()->ExtendRoom();
    RunSeconds(1);
    Timer& countdown = *The<BaseBabyBehaviour>().Countdown();
    ASSERT_TRUE(countdown.showing);
    const auto faceOf = [](std::string_view toy) {
        return toy == "LavaLamp" ? The<LavaLampToy>().FaceBounds() : Seats(toy).at(0)->FaceBounds();
    };
    for (const std::string_view toy : {"Piano", "Seesaw", "Tree", "FerrisWheel", "LavaLamp"}) {
        const Rect face = faceOf(toy);
        ASSERT_FALSE(face.IsEmpty()) << toy;
        // Where the egg's countdown would hide the face, were it not moved aside.
        const Vec2 home = countdown.BoxBounds().Center() - countdown.Shift();
        countdown.Owner().SetPosition(countdown.Owner().Position() + Vec3(face.Center() - home, 0));
        RunFrames(2);
        const Rect box = countdown.BoxBounds();
        EXPECT_FALSE(box.Overlaps(faceOf(toy))) << toy;
        EXPECT_GE(box.min.y, face.max.y) << toy;
    }
}

// The player stands on the keys, not behind them: the keyboard, the sharps, the lit keys and the fairy's island beside
// the low keys are all drawn under it, and its hooves come down on the key that sounds, wherever it lands.
TEST_F(Toys, APianoPlayerStandsOnTheKeysInSight) {
    EnterRoomWithEveryToy();
    ToyBase& piano = *Seats("Piano")[0];
    const Object& looks = *piano.Owner().FindChild("Looks");
    for (int body = 0; body < 3; ++body) {
        BaseAnimalBehaviour& animal = Adult(body);
        Drop(animal, piano);
        ASSERT_TRUE(RunUntil([&] { return piano.IsEquipped(); }, 2));
        for (const std::string_view key : {"", "Key0", "Key7"}) {
            SCOPED_TRACE(fmt::format("{} at {}", EnumName(BODIES[body]), key.empty() ? "the seat" : key));
            const Object* spot = key.empty() ? looks.FindChild("Seat") : looks.FindChild(fmt::format("{}/Spot", key));
            ASSERT_NE(spot, nullptr);
            if (!key.empty()) piano.OnTouch(TouchAt(looks.FindChild(key)->Position()));
            ASSERT_TRUE(RunUntil([&] { return glm::distance(animal.Position(), spot->Position()) < 0.01f; }, 3));
            std::vector<const Drawable*> pictures = {&looks.FindChild("Front")->RequireComponent<Drawable>(),
                                                     &looks.FindChild("Sharps")->RequireComponent<Drawable>()};
            for (const Sprite* lit : looks.GetComponentsInChildren<Sprite>(Search::All)) pictures.push_back(lit);
            pictures.push_back(&Object::Find("FairyIsland")->RequireComponent<Drawable>());
            for (const Drawable* under : pictures) {
                EXPECT_TRUE(DrawnOver(Puppet(animal), *under)) << under->Owner().Path();
            }
            const Rect keyboard = DrawnOnScreen(*looks.FindChild("Front"));
            const float hooves = Puppet(animal).ScreenBounds().min.y;
            EXPECT_GT(hooves, keyboard.min.y);
            EXPECT_LT(hooves, keyboard.max.y);
        }
        piano.TakeOut();
        ExpectBackOnTheFloor(animal);
        Park(animal);
    }
}

// Creatures walk at the depth of the front row. One that passes in front of a toy's piece must pass in front of all of
// it and of the creatures on it, or it would seem to walk through the rider or the toy.
TEST_F(Toys, AWalkerPassesInFrontOfAFrontRowToyAndItsRidersOrBehindThemAll) {
    EnterRoomWithEveryToy();
    for (const std::string_view name :
         {"Trampoline", "JumpRope", "Seesaw", "BubbleMachine", "Drums", "Skateboard", "Volleyball"}) {
        SCOPED_TRACE(name);
        const std::vector<ToyBase*> seats = Seats(name);
        ASSERT_FALSE(seats.empty());
        const Object& toy = seats[0]->Owner().Root();
        const int riders = static_cast<int>(seats.size());
        for (int body = 0; body < riders; ++body) {
            Drop(Adult(body), *seats[body]);
            ASSERT_TRUE(RunUntil([&] { return seats[body]->IsEquipped(); }, 2));
        }
        RunSeconds(0.3);
        std::vector<const Drawable*> drawn;
        for (const Drawable* piece : toy.FindChild("Looks")->GetComponentsInChildren<Drawable>(Search::All)) {
            drawn.push_back(piece);
        }
        for (int body = 0; body < riders; ++body) drawn.push_back(&Puppet(Adult(body)));
        ExpectDrawnOverAllOrNone(Adult(riders), toy.Position(), drawn);
        for (ToyBase* seat : seats) seat->TakeOut();
        for (int body = 0; body < riders; ++body) Park(Adult(body));
    }
}

// Behind a rider of the front row a creature that stopped would stand in the rider's picture, however far back: while
// the seat is taken, one that stops there walks on. Beside the rider, or behind the seat once it is free, it rests.
TEST_F(Toys, NoCreatureRestsBehindARiderOfTheFrontRow) {
    EnterRoomWithEveryToy();
    BaseAnimalBehaviour &rider = Adult(0), &walker = Adult(1);
    struct Spot {
        float x, z;
        bool inUse, rests;
    };
    const Spot spots[] = {{0, -3.5f, true, false}, {1.2f, -2, true, false}, {-1.2f, 0, true, false},
                          {0, 1.4f, true, false},  {3.5f, -1, true, true},  {0, -1, false, true}};
    for (const auto& [toy, seat] :
         {std::pair{"JumpRope", 0}, {"BubbleMachine", 0}, {"Volleyball", 0}, {"Volleyball", 1}}) {
        ToyBase& taken = *Seats(toy)[seat];
        for (const auto& [x, z, inUse, rests] : spots) {
            SCOPED_TRACE(fmt::format("{} seat {}, {} from the rider and at z {}, {}", toy, seat, x, z,
                                     inUse ? "taken" : "free"));
            Drop(rider, taken);
            ASSERT_TRUE(RunUntil([&] { return taken.IsEquipped(); }, 2));
            const float middle = rider.Position().x;
            if (!inUse) {
                taken.TakeOut();
                Park(rider);
            }
            walker.EndManualControl();
            walker.SetPosition({middle + x, RoomRestrictions::GetYFromZ(z), z});
            walker.SetState(AnimalState::Waiting);
            RunSeconds(0.5);
            EXPECT_EQ(walker.State() == AnimalState::Waiting, rests) << EnumName(walker.State());
            if (taken.Animal()) taken.TakeOut();
            Park(rider);
            Park(walker);
        }
    }
}

// Worn upside down, the box must not let another walker come between it and the head under it.
TEST_F(Toys, AWalkerPassesInFrontOfTheBoxAndTheCreatureWearingItOrBehindBoth) {
    EnterRoomWithEveryToy();
    BaseAnimalBehaviour& carrier = Adult(1);
    const Object& box = The<ToyBox>().Owner();
    ASSERT_TRUE(WalkIntoTheBox(carrier));
    RunSeconds(0.7);
    std::vector<const Drawable*> drawn{&Puppet(carrier)};
    for (const Drawable* piece : box.GetComponentsInChildren<Drawable>()) drawn.push_back(piece);
    ExpectDrawnOverAllOrNone(Adult(0), carrier.Position(), drawn);
}

// A toy is drawn at its own size in either row, whatever the depth it stands at, so that a rider fits it as it fits
// every other toy.
TEST_F(Toys, EveryToyIsDrawnAtItsOwnSizeInEitherRow) {
    EnterRoomWithEveryToy();
    for (const std::string_view name :
         {"Trampoline", "Piano", "BubbleMachine", "Bathtub", "Drums", "Treadmill", "Skateboard", "Slide", "BallPit",
          "Swing", "Seesaw", "PitSlide", "JumpRope", "Tree", "Volleyball", "Slingshot", "FerrisWheel"}) {
        const Object* toy = Object::Find(name);
        ASSERT_NE(toy, nullptr) << name;
        const Object* looks = toy->FindChild("Looks");
        ASSERT_NE(looks, nullptr) << name;
        EXPECT_NEAR(looks->WorldScale().x / toy->LocalScale().x, 1, 0.05f) << name << " at depth " << toy->Position().z;
    }
}

// Worn as a hat, the box's open side rests on the crown of the head: above the brows, so that the wearer still looks
// out, and below the root of the horn, so that it does not float over the head; on every body, as it walks on.
TEST_F(Toys, TheBoxSitsOnTheWearersHeadAboveItsEyes) {
    EnterRoomWithEveryToy();
    Rig& box = *The<ToyBox>().Owner().FindDescendant("Looks")->GetComponent<Rig>();
    const auto height = [](Rig& rig, std::string_view bone) {
        return rig.BoneWorldPosition(rig.Data().FindBone(bone)).y;
    };
    for (int body = 0; body < 3; ++body) {
        BaseAnimalBehaviour& wearer = Adult(body);
        SCOPED_TRACE(EnumName(BODIES[body]));
        ASSERT_TRUE(WalkIntoTheBox(wearer));
        RunSeconds(0.7);
        Rig& head = wearer.animController->Owner().RequireComponent<Rig>();
        for (int frame = 0; frame < 90; frame += 10) {
            EXPECT_GT(height(box, "rim"), height(head, "brows")) << "at frame " << frame;
            EXPECT_LT(height(box, "rim"), height(head, "horn")) << "at frame " << frame;
            RunFrames(10);
        }
        RunSeconds(4);
        Park(wearer);
    }
}

// The box's face is printed level: it reads the right way up while a finger holds the box, and all through a ride, as
// the box hops on, sits upside down and hops off.
TEST_F(Toys, TheBoxsFaceReadsUprightHeldAndAllThroughARide) {
    EnterRoomWithEveryToy();
    ToyBox& toy = The<ToyBox>();
    Rig& box = *toy.Owner().FindDescendant("Looks")->GetComponent<Rig>();
    const auto upright = [&] {
        const Vec2 up = box.BoneToWorld(box.Data().FindBone("face")).Direction({0, -1});
        return glm::normalize(up).y;
    };
    World::Instance()->SetCameraX(toy.Owner().Position().x, true);
    const auto finger = TouchAt(toy.Owner().Position());
    toy.OnTouch(finger);
    RunSeconds(0.5);
    EXPECT_GT(upright(), 0.95f) << "held";
    finger->touch.phase = TouchPhase::Ended;
    RunSeconds(2);

    ASSERT_TRUE(WalkIntoTheBox(Adult(0)));
    float lowest = 1;
    for (int frame = 0; frame < 7 * 60; ++frame, RunFrames()) lowest = std::min(lowest, upright());
    EXPECT_GT(lowest, 0.95f) << "riding";
}

}  // namespace
}  // namespace tests
