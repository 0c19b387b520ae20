/*
 * Poses rigs and checks by number where bones, followers, skins and bounds end up. Most tests play
 * a clip on track 0 and call Step(0), which applies it without passing time; frames are run where
 * a follower has to catch up. Rig files count in hundredths of a world unit with y down, so a y of
 * -100 is height 1, while positions in the sheet have y up. Colours, skins and attachments set by
 * hand are read back without another step.
 */
#include "engine/rig/BoneFollower.h"
#include "tests/engine/rig/RigTest.h"

namespace tests {
namespace {

class Skeletons : public RigTest {};

TEST_F(Skeletons, BonesNestAsInTheSheetAndAFollowerKeepsUpThroughMirrorAndFlip) {
    Rig& rig = MakeRig("scale: 2\nmirror: true\nclips: {bow: {body.rotate: 90}}");
    rig.Owner().SetPosition({10, 0, 3});
    Object& seat = Object::Create("Seat", &rig.Owner());
    seat.AddComponent<BoneFollower>().SetBone("arm");
    // The arm lies at (50, 100) in the sheet, which scale 2 makes (1, 2) and the mirror (-1, 2),
    // from the rig at x 10. No frame has run since SetBone, so that call must place the seat
    // itself.
    EXPECT_THAT(seat.Position(), IsAt(9, 2));

    rig.GetTracks().Play(0, "bow", false);
    rig.Step(0);
    RunFrames();
    // The body's pivot is at (10, 2) and the arm one unit to its side. A quarter turn brings the
    // arm straight below the pivot.
    EXPECT_THAT(seat.Position(), IsAt(10, 1));
    EXPECT_EQ(seat.Position().z, 3);
    EXPECT_NEAR(seat.Angles().z, 90, 0.01);

    // This flip cancels the rig's mirror, so the same turn shows the other way round: -90, read as
    // 270.
    rig.GetSkeleton().SetScaleX(-1);
    RunFrames();
    EXPECT_NEAR(seat.Angles().z, 270, 0.01);

    seat.GetComponent<BoneFollower>()->SetBone("eyes");
    RunFrames();
    const Vec2 eyes = Place(rig, "eyes");
    EXPECT_THAT(seat.Position(), IsAt(eyes.x, eyes.y));
    // Shows that the check above means something: the two bones are about 1.4 apart, so a seat
    // still on the arm would have failed it.
    EXPECT_GT(glm::distance(eyes, Place(rig, "arm")), 0.5f);
}

// Things carried round by one rig, each given a depth per unit of its height, keep the lower one nearer wherever the
// bones take them: the depth it was given is its depth at the rig's origin.
TEST_F(Skeletons, AFollowerThatTakesItsDepthFromItsHeightLiesDeeperTheHigherItIsCarried) {
    Rig& rig = MakeRig("clips: {bow: {body.rotate: 90}}");
    rig.Owner().SetPosition({10, 0, 3});
    Object& cup = Object::Create("Cup", &rig.Owner());
    // The depth is given before the bone is set and acts as the base: at height 1 the cup lies at
    // -0.5 + 0.1 = -0.4.
    cup.SetLocalPosition({0, 0, -0.5f});
    BoneFollower& follower = cup.AddComponent<BoneFollower>();
    follower.depthPerHeight = 0.1f;
    follower.SetBone("arm");
    RunFrames();
    const float high = cup.LocalPosition().y;
    EXPECT_NEAR(cup.LocalPosition().z, -0.5f + 0.1f * high, 1e-4f);

    rig.GetTracks().Play(0, "bow", false);
    rig.Step(0);
    RunFrames();
    const float low = cup.LocalPosition().y;
    // The arm drops from height 1 to 0.5. Without a real drop, the last check would just repeat
    // the first one.
    ASSERT_LT(low, high - 0.2f);
    EXPECT_NEAR(cup.LocalPosition().z, -0.5f + 0.1f * low, 1e-4f);
}

TEST_F(Skeletons, AReachingLegKeepsItsFootPlanted) {
    Rig& rig = MakeRig(R"(mix: 0
bones:
  leg: {parent: body, at: [0, -100], chain: [[0, -60], [0, -20], [0, 0]], reach: hoof, knee: right}
  sole: {parent: leg3, at: [0, 0]}
clips:
  crouch: {body.y: 30, body.rotate: 10, body.squash: 0.8}
  leap: {body.move: [20, -50]}
  fly: {use: leap, leg.reach: 0})");
    const auto pose = [&](const char* clip) {
        rig.GetTracks().Play(0, clip, false);
        rig.Step(0);
    };
    // At rest the leg is straight, from the hip at height 1 through 0.6 and 0.2 to the ground.
    EXPECT_THAT(Place(rig, "leg2"), IsAt(0, 0.6));
    pose("crouch");
    EXPECT_THAT(Place(rig, "sole"), IsAt(0, 0));
    // The crouch lowers the hip by 0.3 and tilts the body, so the leg has to bend, and "knee:
    // right" decides to which side.
    EXPECT_GT(Place(rig, "leg2").x, 0.1f);
    // The hip goes to (0.2, 1.5), about 1.51 from the foot, while the straight leg measures 1. The
    // sole must stay put even then.
    pose("leap");
    EXPECT_THAT(Place(rig, "sole"), IsAt(0, 0));
    // With reach at 0 nothing holds the foot, so it shares the body's whole move of (0.2, 0.5).
    pose("fly");
    EXPECT_THAT(Place(rig, "sole"), IsAt(0.2, 0.5));
}

TEST_F(Skeletons, ASpringTrailsWhenCarriedOvershootsAndComesToRest) {
    Rig& rig =
        MakeRig("bones: {tail: {at: [0, -100], chain: [[0, 0]], spring: true}, end: {parent: tail, at: [0, 0]}}");
    // Returns the least and greatest sideways offset of the tail's end from its root. The range
    // starts at 0, so x is at most 0 and y at least 0. Calls carry on from where the spring was
    // left, so their order matters: drag, let swing, rest, jerk.
    const auto swingAfter = [&](int frames, float speed) {
        Vec2 range(0);
        for (int frame = 0; frame < frames; ++frame) {
            rig.Owner().Translate({speed * FRAME, 0, 0});
            rig.Step(FRAME);
            const float swing = Place(rig, "end").x - Place(rig, "tail").x;
            range = {std::min(range.x, swing), std::max(range.y, swing)};
        }
        return range;
    };
    EXPECT_LT(swingAfter(30, 5).x, -0.1f);
    EXPECT_GT(swingAfter(120, 0).y, 0.01f);
    EXPECT_THAT(swingAfter(1, 0), IsAt(0, 0));
    // The tail is 1 long, so its offset is the sine of its angle. Even a huge jump in one frame
    // must keep it within 25 degrees.
    EXPECT_GT(swingAfter(1, 1e5f).x, -std::sin(25 * DEG_TO_RAD));
}

// A face printed level on a toy that tumbles: it is carried along, but on screen it turns only by its own pose.
TEST_F(Skeletons, ALevelBoneTurnsOnlyByItsOwnPoseWhereverItIsCarried) {
    Rig& rig = MakeRig(R"(mix: 0
mirror: true
bones: {eyes: {level: true}}
clips:
  look: {eyes.rotate: 30}
  tumble: {body.rotate: 90, eyes.rotate: 30}
  turnRound: {body.rotate: 90, body.scaleX: -1, eyes.rotate: 30})");
    const auto pose = [&](const char* clip, float turn) {
        rig.Owner().SetAngles({0, 0, turn});
        rig.GetTracks().Play(0, clip, false);
        rig.Step(0);
        const Affine eyes = rig.BoneToWorld(rig.Data().FindBone("eyes"));
        // Unit axes leave scale out of the comparison and keep direction and handedness.
        return std::pair(glm::normalize(eyes.x), glm::normalize(eyes.y));
    };
    // Also on an object that is itself mirrored, as a creature facing the other way may be.
    for (const float mirror : {1.f, -1.f}) {
        rig.Owner().SetLocalScale({mirror, 1, 1});
        // The reference is taken anew for each mirror, as mirroring the object changes the axes
        // that the others are compared with.
        const auto [across, up] = pose("look", 0);
        const Vec2 where = Place(rig, "eyes");
        for (const float turn : {90.f, 180.f}) {
            const auto [tumbledAcross, tumbledUp] = pose("tumble", turn);
            EXPECT_THAT(tumbledAcross, IsAt(across.x, across.y)) << mirror << " " << turn;
            EXPECT_THAT(tumbledUp, IsAt(up.x, up.y)) << mirror << " " << turn;
            // The eyes have to move with the body; otherwise equal axes could mean that the pose
            // did nothing.
            EXPECT_GT(glm::distance(Place(rig, "eyes"), where), 0.3f) << mirror << " " << turn;
            // Turned round by the body, the eyes show as in a mirror: across, never upside down.
            const auto [roundAcross, roundUp] = pose("turnRound", turn);
            EXPECT_THAT(roundAcross, IsAt(-across.x, across.y)) << mirror << " " << turn;
            EXPECT_THAT(roundUp, IsAt(-up.x, up.y)) << mirror << " " << turn;
        }
    }
}

TEST_F(Skeletons, SkinsAreComposedByValueOverTheDefaultSkin) {
    WriteSheet("looks", {Part("cow-body", {0, 100}), Part("cow-icon", {0, 0}), Part("arm", {0, 0})});
    // The pattern takes the pictures whose names begin with "cow-", and what the star stands for
    // names the slot. So "cow-body" dresses the body, while the arm in "looks" does not match and
    // the default skin's arm stays.
    Rig& rig = MakeRig("skins: {dressUp/Cow: 'looks#cow-*', bare: {arm: none}, unused: nowhere}");
    Skeleton& skeleton = rig.GetSkeleton();
    const int body = rig.Data().FindSlot("body"), arm = rig.Data().FindSlot("arm");
    const auto compose = [&](Color color) {
        const SkinPtr pattern = rig.Data().FindSkin("dressUp/Cow"), skin = std::make_shared<Skin>("custom");
        // The pattern belongs to the rig's data and is recoloured on each call. Red keeps its
        // colour after blue is made because Add takes the attachments by value.
        pattern->SetColor(color);
        skin->Add(*pattern);
        return skin;
    };
    const SkinPtr red = compose({1, 0, 0, 1}), blue = compose({0, 0, 1, 1});
    skeleton.SetSkin(red);
    EXPECT_EQ(skeleton.ShownAttachment(body)->pictureName, "looks#cow-body");
    EXPECT_EQ(skeleton.ShownAttachment(body)->color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(skeleton.ShownAttachment(arm)->pictureName, "doll#arm");
    EXPECT_EQ(blue->Find(body, skeleton.ShownName(body))->color, (Color{0, 0, 1, 1}))
        << "a tint replaces the one before";

    skeleton.SetSlotColor(body, {0, 1, 0, 1});
    // The reset clears the slot's colour but not the skin's, which is no part of the pose.
    skeleton.ResetSlotsToSetupPose();
    EXPECT_EQ(skeleton.SlotColor(body), Color::White());
    EXPECT_EQ(skeleton.ShownAttachment(body)->color, (Color{1, 0, 0, 1}));

    // Red is already worn, so the addition shows at once. An unknown skin name below is refused
    // and leaves red in place.
    red->Add(*rig.Data().FindSkin("bare"));
    EXPECT_EQ(skeleton.ShownAttachment(arm)->pictureName, "");
    EXPECT_FALSE(skeleton.SetSkinByName("plaid"));
    EXPECT_EQ(skeleton.CurrentSkin(), red);
}

TEST_F(Skeletons, ASlotFadedOutIsLeftOutOfTheBoundsUntilItShowsAgain) {
    Rig& rig = MakeRig("clips: {reach: {arm.x: 300}}");
    rig.GetTracks().Play(0, "reach", false);
    rig.Step(0);
    const Rect reaching = rig.LocalBounds();
    const int arm = rig.Data().FindSlot("arm");
    // The clip carries the arm to x 3 to 4, while the body and eyes end at 0.5, so leaving the arm
    // out shrinks the bounds by far more than 1.
    rig.GetSkeleton().SetSlotColor(arm, {1, 1, 1, 0});
    EXPECT_LT(rig.LocalBounds().max.x, reaching.max.x - 1);
    rig.GetSkeleton().SetSlotColor(arm, {1, 1, 1, 0.1f});
    EXPECT_EQ(rig.LocalBounds(), reaching);
}

// A slot's own bounds go where its bone carries it and stay while it is faded out, as a tap area on it needs.
TEST_F(Skeletons, ASlotsOwnBoundsFollowItsBoneAndKeepItWhileFadedOut) {
    Rig& rig = MakeRig("clips: {reach: {arm.x: 300}}");
    const int arm = rig.Data().FindSlot("arm");
    const Rect still = rig.SlotBounds(arm);
    rig.GetTracks().Play(0, "reach", false);
    rig.Step(0);
    const Rect reaching = rig.SlotBounds(arm);
    // The arm spans x 0 to 1 at rest and 3 to 4 when reaching, with its width unchanged.
    EXPECT_GT(reaching.min.x, still.max.x);
    EXPECT_EQ(reaching.max.x, rig.LocalBounds().max.x);
    EXPECT_NEAR(reaching.Width(), still.Width(), 1e-4f);

    rig.GetSkeleton().SetSlotColor(arm, {1, 1, 1, 0});
    EXPECT_EQ(rig.SlotBounds(arm), reaching);
    // Fading keeps the attachment and so the bounds; showing nothing leaves no picture to measure.
    rig.GetSkeleton().Show(arm, "");
    EXPECT_TRUE(rig.SlotBounds(arm).IsEmpty());
}

}  // namespace
}  // namespace tests
