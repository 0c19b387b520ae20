/*
 * Supplies the benchmarks with creatures that cost about as much as real ones. CreatureRig writes
 * the rig as YAML text, which the caller stores and loads as RigData; PlainSkin then fills the
 * slots of that data, and PlayLikeACreature puts both on a Rig and starts its clips. MakeItWalk is
 * independent of the rig and adds the physics, with Walker steering the body in each physics tick.
 */
#include "bench/Creatures.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/physics/space/Body.h"
#include "engine/render/Image.h"
#include "engine/rig/Rig.h"

namespace bench {

using namespace engine;

std::string CreatureRig() {
    std::string bones = "  body: [0, -150]\n  head: {parent: body, at: [70, -230]}\n", slots;
    for (int leg = 0; leg < 4; ++leg) {
        // Legs stand 50 apart, from x = -100 for leg 0 to 50 for leg 3. Doubled braces come out of
        // fmt as single ones, so `hoof{0}` ends up as hoof0.
        bones += fmt::format(
            "  leg{0}_: {{parent: body, at: [{1}, -130], chain: [[{1}, -75], [{1}, -25], [{1}, 0]], reach: hoof{0}}}\n",
            leg, leg * 50 - 100);
        slots += fmt::format("  leg{0}: leg{0}_\n", leg);
    }
    for (const char* hair : {"tail", "mane"}) {
        bones += fmt::format(
            "  {}: {{parent: body, at: [-100, -200], chain: [[-150, -220], [-190, -170], [-200, -100]], spring: "
            "true}}\n",
            hair);
        slots += fmt::format("  {}:\n", hair);
    }
    for (int part = 0; part < 10; ++part) {
        // Only faces 0 to 3 are springs. With the two hair chains of three bones each, that makes
        // ten.
        bones += fmt::format("  face{}: {{parent: head, at: [{}, -300], chain: [[0, -400]], spring: {}}}\n", part,
                             part * 10, part < 4);
    }
    // These 54 slots join four for legs and two for hair to make 60. They go round the ten faces,
    // so slot 13 hangs on face3.
    for (int slot = 0; slot < 54; ++slot) slots += fmt::format("  part{}: face{}\n", slot, slot % 10);
    return fmt::format(R"(scale: 0.4
bones:
{}slots:
{}clips:
  walk:
    length: 1
    hoof*.x: {{0: 30, 60%: -30 Linear, 100%: 30, lag: 0.25}}
    hoof*.y: {{60%: 0, 80%: -25, 100%: 0, lag: 0.25}}
    body,head.move: {{wave: [3, 6], cycles: 2}}
    body,head,tail*,mane*.rotate: {{wave: 6, lag: 0.1}}
    body.squash: [1, 0.95, 1.05, 1]
  dance: {{use: {{clip: walk, speed: 1.5, amount: 2}}}}
  face: {{length: 3, face*.scale: [1, 1.1, 1], part1.show: [part1, none]}}
  dye: {{part2*.color: "#ff86c0"}}
)",
                       bones, slots);
}

SkinPtr PlainSkin(const RigData& data) {
    const Picture picture = Picture::FromImage(Image(64, 128, {255, 134, 192, 200}));
    const auto skin = std::make_shared<Skin>("plain");
    for (int slot = 0; slot < std::ssize(data.slots); ++slot) {
        const Bone& bone = data.bones[data.slots[slot].bone];
        // Centres the picture between the start of the chain and the tip of its last bone. This
        // relies on a chain's bones lying next to each other in `data.bones`, with the slot's bone
        // first.
        const Vec2 middle = (bone.pivot + (&bone)[bone.chainLength - 1].tip) / 2.f;
        const Vec2 scale = bone.spring && bone.chainLength > 1 ? Vec2(300, -150) : Vec2(100, -110);
        skin->Set(slot, data.slots[slot].name, Attachment{.placement = Affine::At(middle, 0, scale)}.Remapped(picture));
    }
    return skin;
}

void Walker::PhysicsTick() {
    Body& body = Owner().RequireComponent<Body>();
    // The sphere sits slightly below the body's position, so that it still reaches the floor when
    // the body rests on it.
    const bool grounded = Physics::CheckSphere(body.Position() - Vec3(0, 0.05f, 0), 0.5f, ground);
    body.SetDrag(grounded ? 5 : 0);
    // Besides arriving within 2 units, a 0.5% chance in each tick changes the goal, on average
    // once in 200 ticks. Replacing near goals also keeps the body from reaching one, where
    // normalize would have no direction to give.
    if (glm::distance(goal, body.Position()) < 2 || Random::Chance(0.005f)) {
        goal = {Random::Range(-15.f, 15.f), 0, Random::Range(-5.f, 3.f)};
    }
    // There is no push in the air, where the drag is 0 as well, so a falling body keeps its
    // sideways speed.
    if (grounded) body.AddForce(glm::normalize(goal - body.Position()) * 1.5f);
}

void PlayLikeACreature(Rig& rig, const Asset<RigData>& data, const SkinPtr& skin, int index) {
    rig.SetData(data);
    rig.GetSkeleton().SetSkin(skin);
    rig.GetTracks().Play(0, index % 2 ? "walk" : "dance", true).SetTime(index * 0.1f);
    rig.GetTracks().Play(1, "face", true);
    rig.GetTracks().Play(4, "dye", false);
}

void MakeItWalk(Object& creature) {
    // The Walker may be added before the Body because it looks the Body up in each tick, not when
    // it is created.
    creature.AddComponent<Walker>();
    Body& body = creature.AddComponent<Body>();
    body.SetMass(0.15f);
    body.FreezeRotation(Axes::ALL);
    body.SetHoldOnSlopes(true);
}

}  // namespace bench
