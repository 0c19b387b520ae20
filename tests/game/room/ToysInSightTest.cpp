#include <fmt/format.h>

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"
#include "engine/rig/Rig.h"
#include "engine/rig/RigPart.h"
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

/// Where a slot of the puppet shows, in world units.
Rect SlotInTheWorld(Rig& rig, std::string_view slot) {
    const Rect shown = rig.SlotBounds(rig.Data().FindSlot(slot));
    return shown.IsEmpty() ? shown : Affine(rig.Owner().WorldMatrix()) * shown;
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

// The player stands on the floor before the keys, as a child at a toy piano: the keyboard, the sharps, the lit keys and
// the fairy's island beside the low keys are all drawn under it, it reaches up to the keys from below them, and the
// piano's face, eyes, mouth and cheeks, stays whole over its head wherever it lands. It stands among the walkers: one
// that passes behind it, between it and the piano, is drawn under it, and one that passes before it over it.
TEST_F(Toys, APianoPlayerStandsBeforeTheKeysBelowThePianosFace) {
    NeedWindow();
    EnterRoomWithEveryToy();
    ToyBase& piano = *Seats("Piano")[0];
    const Object& looks = *piano.Owner().FindChild("Looks");
    Rig& puppet = looks.RequireComponent<Rig>();
    for (int body = 0; body < 3; ++body) {
        BaseAnimalBehaviour& animal = Adult(body);
        Drop(animal, piano);
        ASSERT_TRUE(RunUntil([&] { return piano.IsEquipped(); }, 2));
        for (const std::string_view key : {"", "Key0", "Key3", "Key7"}) {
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
            const Rect player = Puppet(animal).ScreenBounds();
            EXPECT_LT(player.min.y, keyboard.min.y);
            EXPECT_GT(player.max.y, keyboard.min.y);
            const Affine toScreen = Camera::Main()->WorldToScreenTransform();
            for (const Rect& part : {FaceOnScreen(puppet), toScreen * SlotInTheWorld(puppet, "heartL"),
                                     toScreen * SlotInTheWorld(puppet, "heartR")})
                EXPECT_EQ(PixelsShownOf(animal.animController->Owner(), part), 0);
            BaseAnimalBehaviour& walker = Adult(body + 1);
            const float floor = RoomRestrictions::GetZFromY(animal.Position().y);
            for (const float behind : {0.6f, -0.6f}) {
                walker.SetPosition(
                    {animal.Position().x + 0.3f, RoomRestrictions::GetYFromZ(floor + behind), floor + behind});
                EXPECT_EQ(DrawnOver(Puppet(animal), Puppet(walker)), behind > 0)
                    << "a walker at depth " << floor + behind;
            }
            Park(walker);
        }
        piano.TakeOut();
        ExpectBackOnTheFloor(animal);
        Park(animal);
    }
}

// The cups turn round the wheel, and the head of a rider rises over the rim of its own cup: each cup is drawn over its
// own rider and under the head of every rider below it, at every point of a round.
TEST_F(Toys, AFerrisWheelsCupHidesNoRiderBelowItThroughARound) {
    NeedWindow();
    EnterRoomWithEveryToy();
    const std::vector<ToyBase*> seats = Seats("FerrisWheel");
    ASSERT_EQ(seats.size(), 3u);
    for (int body = 0; body < 3; ++body) {
        Drop(Adult(body), *seats[body]);
        ASSERT_TRUE(RunUntil([&] { return seats[body]->IsEquipped(); }, 2));
    }
    Rig& wheel = seats[0]->Owner().Parent()->FindChild("Looks")->RequireComponent<Rig>();
    Skeleton& skeleton = wheel.GetSkeleton();
    // What draws a slot: the part that begins nearest before it, or else the puppet itself.
    const auto drawing = [&](int slot) -> const Drawable& {
        const Drawable* found = &wheel;
        int begins = -1;
        for (const RigPart* part : wheel.Owner().GetComponentsInChildren<RigPart>()) {
            const int first = wheel.Data().FindSlot(part->FirstSlot());
            if (first <= slot && first > begins) found = part, begins = first;
        }
        return *found;
    };
    // How many pixels the rider and the cup would each paint, were the other not there.
    const auto shared = [&](Object& rider, std::string_view cup) {
        const Image bare = ScreenWithoutSlots(skeleton, {cup}), neither = ScreenWithoutSlots(skeleton, {cup}, {&rider});
        return PixelsThatDiffer(bare, neither, ScreenWithout({&rider}), neither).second;
    };
    for (int frame = 0; frame < 9 * 60; frame += 24, RunFrames(24)) {
        for (int body = 0; body < 3; ++body) {
            const int own = wheel.Data().FindSlot(fmt::format("cup{}", seats[body]->toySnapPosition->Name().back()));
            Object& rider = Adult(body).animController->Owner();
            const Rect ownDrawn = Affine(wheel.Owner().WorldMatrix()) * wheel.SlotBounds(own);
            SCOPED_TRACE(fmt::format("{} at frame {}", EnumName(BODIES[body]), frame));
            EXPECT_TRUE(DrawnOver(drawing(own), Puppet(Adult(body))));
            for (int cup = 0; cup < 3; ++cup) {
                const std::string name = fmt::format("cup{}", cup);
                const int other = wheel.Data().FindSlot(name);
                const Rect cupDrawn = Affine(wheel.Owner().WorldMatrix()) * wheel.SlotBounds(other);
                // A cup that sits lower may pass over the tail of a rider that hangs over its rim from the side.
                const bool above = cupDrawn.Center().y > ownDrawn.Center().y;
                if (other == own || !above || !Puppet(Adult(body)).WorldBounds().Overlaps(cupDrawn)) continue;
                if (shared(rider, name) > 20)
                    EXPECT_TRUE(DrawnOver(Puppet(Adult(body)), drawing(other))) << "cup" << cup;
            }
        }
    }
    EXPECT_TRUE(seats[0]->IsEquipped()) << "the round ended early";
}

// A rider on the slide's platform stands under its canopy as under a little roof: at every shape, while it stands
// there and while it slides down, most of the canopy stays in sight over its head, a horn at most reaching its fringe.
TEST_F(Toys, ASlideRiderStandsUnderTheCanopyAtEveryShape) {
    NeedWindow();
    for (const Vec2& size : LAYOUT_SHAPES) {
        Screen::SetSize(size.x, size.y);
        RunFrames();
        EnterRoomWithEveryToy();
        ToyBase& slide = *Seats("Slide").at(0);
        Skeleton& skeleton = slide.Owner().FindChild("Looks")->RequireComponent<Rig>().GetSkeleton();
        // Of the pixels the canopy shows with nobody on the slide, how many it still shows with the rider before it.
        const auto shownPast = [&](Object& rider) {
            const Image withRider = Renderer::Screenshot(), alone = ScreenWithout({&rider});
            const Image riderOnly = ScreenWithoutSlots(skeleton, {"roof"});
            const Image neither = ScreenWithoutSlots(skeleton, {"roof"}, {&rider});
            const auto [own, shown] = PixelsThatDiffer(alone, neither, withRider, riderOnly);
            return static_cast<float>(shown) / static_cast<float>(std::max(own, 1));
        };
        for (int body = 0; body < 3; ++body) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", EnumName(BODIES[body]), size.x, size.y));
            BaseAnimalBehaviour& animal = Adult(body);
            Drop(animal, slide);
            ASSERT_TRUE(RunUntil([&] { return slide.IsEquipped(); }, 2));
            float least = 1;
            for (; slide.IsEquipped(); RunFrames(4)) least = std::min(least, shownPast(animal.animController->Owner()));
            EXPECT_GE(least, 2.0f / 3) << "the rider hides " << 1 - least << " of the canopy";
            ExpectBackOnTheFloor(animal);
            Park(animal);
        }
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
