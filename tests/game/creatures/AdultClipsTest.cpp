/*
 * Poses a skeleton straight from its clips, without a scene, and measures the result against the
 * floor, the pace of the ground, the start of a loop and the slots of the hair. The fixture loads
 * one body's rig, named by the parameter. Pose overwrites the one shared skeleton, and SoleOffset,
 * SlotColor and BoneTransforms read whatever was posed last, so a value needed from an earlier
 * time has to be taken before the next Pose.
 */
#include <ranges>

#include "engine/rig/RigModule.h"
#include "engine/rig/Skeleton.h"
#include "tests/support/AppTest.h"

namespace tests {
namespace {

constexpr std::array HOOVES{"legFrontNear3", "legFrontFar3", "legHindNear3", "legHindFar3"};

/// Measures the shared clip library on each of the three bodies.
class AdultClips : public AppTest, public testing::WithParamInterface<const char*> {
protected:
    AdultClips() {
        StartRigModule();
        skeleton.SetData(Asset<RigData>::Load(fmt::format("creatures/rigs/{}", GetParam())));
    }

    void Pose(const Clip& clip, float time) {
        // A clip has channels for some properties only. Without the reset, the others would keep
        // what the clip or time sampled before had left there.
        skeleton.ResetToSetupPose();
        clip.Sample(time, skeleton.EditPose());
    }

    /// Where a point of a hoof's sole is, in world units from where it is when the creature just stands.
    Vec2 SoleOffset(const char* hoof, float fromMiddle = 0) const {
        const int bone = skeleton.Data().FindBone(hoof);
        // The sole is a point of the setup pose, in the sheet's units. The bone's transform
        // carries it to where the pose has it, so an unmoved bone gives an offset of zero.
        const Vec2 sole = skeleton.Data().bones[bone].tip + Vec2(fromMiddle, 0);
        return skeleton.SheetToObject().Direction(skeleton.BoneTransforms()[bone] * sole - sole);
    }

    /// Those that the game may play: the others are building blocks.
    auto Clips() const {
        return skeleton.Data().clips | std::views::filter([](const auto& clip) { return clip->name[0] != '_'; });
    }

    Skeleton skeleton;
};

TEST_P(AdultClips, HoovesStayAboveTheFloor) {
    constexpr float HALF_SOLE = 22, TOLERANCE = 0.015f;
    const int shadow = skeleton.Data().FindSlot("shadow");
    for (const auto& clip : Clips()) {
        // Starting from 0 means that a clip which never dips below the floor passes with 0, and
        // `when` is set only by a real dip.
        float lowest = 0, when = 0;
        for (float time = 0; time < clip->length; time += 1 / 30.f) {
            Pose(*clip, time);
            if (skeleton.SlotColor(shadow).a == 0) continue;  // Carried or flying: there is no floor.
            for (const char* hoof : HOOVES) {
                // Both ends of the sole are measured, as a tilted hoof can push its toe or heel
                // through the floor while its middle stays above.
                const float height = std::min(SoleOffset(hoof, -HALF_SOLE).y, SoleOffset(hoof, HALF_SOLE).y);
                if (height < lowest) std::tie(lowest, when) = std::pair(height, time);
            }
        }
        EXPECT_GT(lowest, -TOLERANCE) << clip->name << " at " << when;
    }
}

TEST_P(AdultClips, PlantedHoovesKeepPaceWithTheGround) {
    constexpr float STEP = 0.005f;
    const std::pair<const char*, float> gaits[] = {
        {"bodyWalk01", 1.6f}, {"bodyWalk02", 1.6f}, {"bodyWalk03", 1.6f}, {"bodyWalkDizzy", 0.9f}, {"bodyRun", 4.f}};
    for (const auto& [name, groundSpeed] : gaits) {
        const Clip& clip = *skeleton.Data().FindClip(name);
        for (const char* hoof : HOOVES) {
            float distance = 0, planted = 0;
            for (float time = 0; time + STEP < clip.length; time += STEP) {
                Pose(clip, time);
                const Vec2 before = SoleOffset(hoof);
                Pose(clip, time + STEP);
                const Vec2 after = SoleOffset(hoof);
                // Only steps that begin and end on the ground count; a swinging hoof moves the
                // other way and would spoil the average.
                if (std::max(before.y, after.y) > 1e-4f) continue;
                // The bodies are drawn facing left, so under one that walks in place the ground,
                // and a planted hoof with it, moves towards positive x.
                distance += after.x - before.x;
                planted += STEP;
            }
            // Five percent either way: 1.52 to 1.68 for a pace of 1.6. A hoof that is never
            // planted gives 0 / 0, which is not a number and fails the check as well.
            EXPECT_NEAR(distance / planted, groundSpeed, 0.05f * groundSpeed) << name << ", " << hoof;
        }
    }
}

TEST_P(AdultClips, HoovesThatStandStayPut) {
    constexpr float STEP = 0.005f, FLOOR = 1e-3f, TOLERANCE = 0.015f;
    const int shadow = skeleton.Data().FindSlot("shadow");
    // Gaits move planted hooves at the ground's pace, and the glide of a dance slides them backwards; a melting
    // puddle and a jelly spread theirs.
    const testing::Matcher<std::string> moving = testing::ContainsRegex(
        "^(bodyWalk.*|bodyRun.*|danceMove02|randomSpecialDance|special_ChocoTrick|special_JellyJumping)$");
    for (const auto& clip : Clips()) {
        // The pattern is anchored at both ends, so a new clip is checked unless its name begins
        // with a gait's or is listed in full.
        if (moving.Matches(clip->name)) continue;
        for (const char* hoof : HOOVES) {
            float slide = 0, worst = 0, when = 0;
            for (float time = 0; time + STEP < clip->length; time += STEP) {
                Pose(*clip, time);
                const Vec2 before = SoleOffset(hoof);
                // Has to be read before the second Pose, which replaces the slot's colour with
                // that of the later time.
                const bool carried = skeleton.SlotColor(shadow).a == 0;  // Nothing to stand on.
                Pose(*clip, time + STEP);
                const Vec2 after = SoleOffset(hoof);
                if (carried || std::max(std::abs(before.y), std::abs(after.y)) > FLOOR) {
                    slide = 0;  // Lifted: it may land elsewhere.
                    continue;
                }
                // The slide is summed for as long as the hoof stands, so that a slow drift shows
                // too: 0.0005 a step is nothing by itself, but 40 such steps make 0.02, over the
                // tolerance of 0.015.
                slide += after.x - before.x;
                if (std::abs(slide) > std::abs(worst)) std::tie(worst, when) = std::pair(slide, time);
            }
            EXPECT_LT(std::abs(worst), TOLERANCE) << clip->name << ", " << hoof << " at " << when;
        }
    }
}

TEST_P(AdultClips, LoopsEndAsTheyBegin) {
    // Anchored at the start only: any clip whose name begins with one of these has to loop.
    const testing::Matcher<std::string> loops = testing::ContainsRegex(
        "^(body(Walk|Run|Idle|Lay|Sit|InTheAir|PickUp|Select|Look|Head|Fawn)|dance|karaoke|wing|hairShake|face)");
    const auto& bones = skeleton.Data().bones;
    for (const auto& clip : Clips()) {
        if (!loops.Matches(clip->name)) continue;
        Pose(*clip, 0);
        const std::vector first(skeleton.BoneTransforms().begin(), skeleton.BoneTransforms().end());
        Pose(*clip, clip->length);
        for (size_t i = 0; i < bones.size(); ++i) {
            if (bones[i].name == "tear") continue;  // It has faded by the time that it jumps back.
            // A point away from the pivot, since the pivot itself stays put when its bone turns.
            // At about 57 units off, a turn of 2 degrees already moves it by the 2 units allowed.
            const Vec2 point = bones[i].pivot + Vec2(40, 40);
            const float jump = glm::distance(first[i] * point, skeleton.BoneTransforms()[i] * point);
            EXPECT_LT(jump, 2) << clip->name << ", " << bones[i].name;
            if (jump >= 2) break;
        }
    }
}

TEST_P(AdultClips, OnlyTheDyesColourTheHair) {
    const RigData& rig = skeleton.Data();
    std::vector<std::pair<size_t, std::string>> hairColours;
    for (const char* piece : {"fringe", "mane", "tail"}) {
        for (const char* twin : {"", "-grey", "-shine"}) {
            const std::string slot = std::string(piece) + twin;
            // A slot's properties lie in one row of SLOT_PROPERTIES numbers, so the first of them
            // is enough to recognise the rest.
            hairColours.emplace_back(rig.SlotProperties(rig.FindSlot(slot)), slot);
        }
    }
    for (const auto& clip : Clips()) {
        // The dyes may colour the hair, but the clips that remove a dye are held to the rule like
        // the others.
        if (clip->name.starts_with("hairColor") && !clip->name.starts_with("hairColorRemove")) continue;
        for (const ClipChannel& channel : clip->channels) {
            for (const auto& [first, slot] : hairColours) {
                const auto property = static_cast<size_t>(channel.property);
                EXPECT_FALSE(property >= first && property < first + SLOT_PROPERTIES) << clip->name << ", " << slot;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Bodies, AdultClips, testing::Values("small", "tall", "flying"),
                         [](const auto& body) { return std::string(body.param); });

}  // namespace
}  // namespace tests
