/*
 * Draws small rigs and reads single pixels back to check colours, order, skins and bending, then
 * checks the triangles of bent meshes by number. The drawing tests build a rig from text, put flat
 * coloured squares on its slots and then change the pose, the skin or a colour. Sampling a pixel
 * runs frames first, so the sample shows what was set just before it. The mesh tests hand bone
 * transforms straight to Deform and measure the positions that come back.
 */
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/rig/BentMesh.h"
#include "engine/rig/RigPart.h"
#include "tests/engine/rig/RigTest.h"

namespace tests {
namespace {

constexpr Pixel BLACK{0, 0, 0, 255}, WHITE{255, 255, 255, 255}, RED{255, 0, 0, 255}, GREEN{0, 255, 0, 255},
    BLUE{0, 0, 255, 255};

class RigDrawing : public RigTest {
protected:
    // At depends on this size: 100 pixels show ten world units, with the origin at pixel (50, 50).
    // With another size the samples would miss their squares.
    RigDrawing() {
        NeedWindow();
        Screen::SetSize(100, 100);
        Make("{name: Camera, position: [0, 0, -10], components: [{Camera: {}}]}");
    }

    /// Shows plain squares in the slots named, in place of the sheet's pictures.
    static SkinPtr Dress(Rig& rig, std::map<std::string, Pixel> colors) {
        const auto skin = std::make_shared<Skin>("plain");
        for (const Skin::Entry& entry : rig.GetSkeleton().DefaultSkin().Entries()) {
            // Slots left out of the map get an empty picture rather than keeping their own. The
            // eyes, for one, span heights 1 to 2 and would cover samples taken on the body at
            // height 1.
            const bool shown = colors.contains(entry.name);
            const Picture square = shown ? Picture::FromImage(Image(100, 100, colors[entry.name])) : Picture();
            skin->Set(entry.slot, entry.name, entry.attachment.Remapped(square));
        }
        // The caller gets the same skin the skeleton is given, so a later change to it shows
        // without another SetSkin.
        rig.GetSkeleton().SetSkin(skin);
        return skin;
    }

    // World (-0.3, 1) reads pixel (47, 40); y is subtracted because image rows count downwards.
    // Both coordinates must stay less than 5 from the origin, or the pixel lies outside the
    // picture.
    static Pixel At(float x, float y) {
        RunFrames();
        return Renderer::Screenshot().At(static_cast<int>(50 + x * 10), static_cast<int>(50 - y * 10));
    }
};

TEST_F(RigDrawing, TintsMultiplyDarkColoursFillTheBlackAndASharedSkinChangesInPlace) {
    Rig& rig = MakeRig("slots: {arm: {dark: '#0000ff'}}");
    // In world units the body spans x -0.5 to 0.5 and the arm 0 to 1, both at heights 0.5 to 1.5.
    // So x -0.3 samples the body alone, 0.8 the arm alone and 0.25 their overlap, here and in the
    // tests below.
    const SkinPtr skin = Dress(rig, {{"body", WHITE}, {"arm", BLACK}});
    EXPECT_EQ(At(-0.3f, 1), WHITE);
    // Multiplying a black picture by a tint leaves it black, so this blue comes from the slot's
    // dark colour.
    EXPECT_EQ(At(0.8f, 1), BLUE);

    skin->SetColor({1, 1, 0, 1});
    // Skin and slot colours multiply channel by channel: (1, 1, 0) times (0, 1, 1) leaves (0, 1,
    // 0) on the white square.
    rig.GetSkeleton().SetSlotColor(rig.Data().FindSlot("body"), {0, 1, 1, 1});
    EXPECT_EQ(At(-0.3f, 1), GREEN);
    // The rig's own colour is a third factor, and its zero green removes the one channel that was
    // left.
    rig.SetColor({1, 0, 1, 1});
    EXPECT_EQ(At(-0.3f, 1), BLACK);
    rig.SetColor({1, 1, 1, 0.5f});
    EXPECT_NEAR(At(-0.3f, 1).g, 128, 2) << "the puppet fades with its colour's alpha";
}

TEST_F(RigDrawing, ARemappedAttachmentShowsAnyPictureAtItsOwnSizeAboutItsPivot) {
    Rig& rig = MakeRig("clips: {tilt: {body.rotate: 90}}");
    const int body = rig.Data().FindSlot("body");
    const auto skin = std::make_shared<Skin>("remapped");
    const Attachment& setup = *rig.GetSkeleton().DefaultSkin().Find(body, "body");
    // 200 by 50 pixels at 100 to the unit make 2 by 0.5 units. The pivot (0, 0) is the lower left
    // corner and sits on the body's bone at (0, 1), so red covers x 0 to 2 and y 1 to 1.5.
    skin->Set(body, "body", setup.Remapped(Picture::FromImage(Image(200, 50, RED), 100, {0, 0})));
    rig.GetSkeleton().SetSkin(skin);
    // The arm is drawn over the body and would hide the red from x 0 to 1.
    rig.GetSkeleton().Show(rig.Data().FindSlot("arm"), "");
    const std::tuple<float, float, bool> flat[] = {
        {1.8f, 1.2f, true}, {0.2f, 1.4f, true}, {-0.2f, 1.2f, false}, {1, 0.8f, false}, {1, 1.6f, false}};
    for (const auto [x, y, red] : flat) EXPECT_EQ(At(x, y) == RED, red) << x << ", " << y;

    rig.GetTracks().Play(0, "tilt", false);
    // Step(0) applies the clip without passing time. A positive turn is clockwise on screen: an
    // offset (dx, dy) from the pivot becomes (dy, -dx), so red now covers x 0 to 0.5 and y -1 to
    // 1.
    rig.Step(0);
    const std::tuple<float, float, bool> turned[] = {
        {0.25f, 0.8f, true}, {0.25f, -0.8f, true}, {-0.2f, 0, false}, {0.7f, 0, false}, {1.8f, 1.2f, false}};
    for (const auto [x, y, red] : turned) EXPECT_EQ(At(x, y) == RED, red) << "turned, " << x << ", " << y;
}

TEST_F(RigDrawing, ASkinOutlivesItsPuppetAndTheUnloadingOfAssets) {
    // Both rigs load this one path, where MakeRig would write a new file for each. The skin is
    // keyed by slot number, so it fits the second rig because the slots are the same.
    const std::string path = WriteRig("");
    const auto make = [&]() -> Rig& {
        return Make(fmt::format("{{name: Doll, components: [{{Rig: {{rig: {}, selfStepping: false}}}}]}}", path))
            .RequireComponent<Rig>();
    };
    const SkinPtr skin = Dress(make(), {{"body", RED}, {"arm", GREEN}});
    Object::Find("Doll")->DestroyNow();
    RunFrames();
    Assets::UnloadUnused();

    make().GetSkeleton().SetSkin(skin);
    EXPECT_EQ(At(-0.3f, 1), RED);
    EXPECT_EQ(At(0.8f, 1), GREEN);
}

TEST_F(RigDrawing, SlotsAreReorderedByClipsAndSortedApartWhenSplit) {
    Rig& rig = MakeRig("clips: {tuck: {body.above: arm}}");
    Dress(rig, {{"body", RED}, {"arm", GREEN}});
    EXPECT_EQ(At(0.25f, 1), GREEN);

    RigPart& part = *rig.SplitAt("arm");
    // The camera looks from z -10, so z 1 puts the split-off arm behind the body, and depth
    // decides the overlap.
    part.Owner().SetLocalZ(1);
    EXPECT_EQ(At(0.25f, 1), RED);
    EXPECT_EQ(At(0.8f, 1), GREEN);
    // Without the part, the arm is drawn in the rig's own order again, above the body.
    part.Owner().Destroy();
    EXPECT_EQ(At(0.25f, 1), GREEN);

    rig.GetTracks().Play(0, "tuck", false);
    rig.Step(0);
    EXPECT_EQ(At(0.25f, 1), RED);
}

TEST_F(RigDrawing, WhatSlotsShowAndTheirOrderFollowThePoseBackAndForthWhileBonesMove) {
    // The sway turns the body by 2 degrees at most, which shifts the edges by less than 0.04
    // units. The samples lie at least 0.2 from an edge, so the colours change by order and
    // attachment alone.
    Rig& rig = MakeRig("clips: {tuck: {body.above: arm}, sway: {length: 1, body.rotate: {0: 0, 1: 2}}}");
    Skeleton& skeleton = rig.GetSkeleton();
    const int arm = rig.Data().FindSlot("arm");
    Dress(rig, {{"body", RED}, {"arm", GREEN}});
    rig.GetTracks().Play(1, "sway", true);
    // Each frame moves the bones, whatever else changes.
    const auto shown = [&](float x, float y) {
        rig.Step(0.1f);
        return At(x, y);
    };
    EXPECT_EQ(shown(0.25f, 1), GREEN);

    rig.GetTracks().Play(0, "tuck", false);
    EXPECT_EQ(shown(0.25f, 1), RED);
    // A second sample catches an order that holds just for the frame in which it changed.
    EXPECT_EQ(shown(0.25f, 1), RED);
    rig.GetTracks().Clear(0);
    // Clearing a track leaves the pose as it stands, so without this reset the body would stay
    // above the arm.
    skeleton.ResetSlotsToSetupPose();
    EXPECT_EQ(shown(0.25f, 1), GREEN) << "the order goes back";

    skeleton.Show(arm, "");
    EXPECT_EQ(shown(0.25f, 1), RED);
    EXPECT_NE(shown(0.8f, 1), GREEN);
    skeleton.Show(arm, "arm");
    EXPECT_EQ(shown(0.8f, 1), GREEN) << "what was hidden shows again";
}

TEST_F(RigDrawing, APictureBendsAlongItsChainWithinTheRigsBounds) {
    Rig& rig = MakeRig(R"(bones: {arm: {at: [0, 0], chain: [[200, 0], [400, 0]]}}
skins: {default: {arm: {picture: "#arm", at: [200, 0], scale: [4, 0.6]}}}
clips: {curl: {arm2.rotate: -90}})");
    // The square of 100 is scaled to 400 by 60, so the flat picture covers x 0 to 4 and y -0.3 to
    // 0.3. The joint between the two bones lies at x 2.
    Dress(rig, {{"arm", GREEN}});
    EXPECT_EQ(At(3.8f, 0), GREEN);
    // Turning the second bone by -90 swings its half upwards about (2, 0), taking the tip from (4,
    // 0) to (2, 2). The old place of the tip then shows the background.
    rig.GetTracks().Play(0, "curl", false);
    rig.Step(0);
    EXPECT_EQ(At(3.8f, 0), BLACK);
    EXPECT_EQ(At(0.3f, 0), GREEN);
    EXPECT_EQ(At(2, 1.8f), GREEN);
    // Bounds taken from the flat picture would end at height 0.3, so this point is inside only if
    // they follow the bend.
    EXPECT_TRUE(rig.LocalBounds().Contains({2, 1.99f}));
}

TEST(BentMeshes, TheInsideOfASharpBendCreasesWithoutFolding) {
    const std::array<Bone, 2> chain{Bone{.pivot = {0, 0}, .tip = {100, 0}, .reachTarget = 3},
                                    Bone{.pivot = {100, 0}, .tip = {200, 0}}};
    const BentMesh mesh(Rect{{0, -30}, {200, 30}}, Affine(), chain, 1);
    // The right-hand factor applies first: the joint goes to the origin, is turned there and is
    // put back, so it stays in place at whatever angle.
    const auto turn = [](float degrees) {
        const Affine about = Affine::At({100, 0}, degrees);
        return about * Affine::At({-100, 0});
    };
    std::vector<MeshVertex> buffer;
    // Twice the signed area: corners (0, 0), (1, 0), (0, 1) give 1, and swapping two of them gives
    // -1. A triangle that folds over changes its sign.
    const auto area = [&](std::span<const MeshVertex> vertices, size_t first) {
        const std::span<const std::uint16_t> corners = mesh.Indices().subspan(first, 3);
        const Vec2 a = vertices[corners[0]].position, b = vertices[corners[1]].position,
                   c = vertices[corners[2]].position;
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    };
    // Angles of both signs put the inside of the bend on either edge. The limit is just below
    // zero, so triangles may shrink to nothing in the crease.
    for (const float degrees : {30.f, 90.f, -120.f, 150.f}) {
        const std::array<Affine, 2> pose{Affine(), turn(degrees)};
        const std::span<const MeshVertex> vertices = mesh.Deform(pose, buffer);
        for (size_t first = 0; first < mesh.Indices().size(); first += 3)
            EXPECT_GE(area(vertices, first), -1e-2f) << degrees << " degrees, triangle " << first / 3;
    }
}

TEST(BentMeshes, DrawnInFullDetailACreaseIsAsCleanAsInAnyFinerCut) {
    const std::array<Bone, 3> chain{Bone{.pivot = {0, 0}, .tip = {0, 60}, .reachTarget = 4},
                                    Bone{.pivot = {0, 60}, .tip = {0, 110}}, Bone{.pivot = {0, 110}, .tip = {0, 140}}};
    const Rect leg{{-20, -10}, {20, 140}};
    const BentMesh mesh(leg, Affine(), chain, 1), finer(leg, Affine(), chain, 6);
    // Where a point of the picture is drawn: found in the triangle that holds it in the picture.
    const auto drawnAt = [](const BentMesh& cut, std::span<const MeshVertex> vertices, Vec2 uv) {
        const std::span<const std::uint16_t> indices = cut.Indices();
        for (size_t first = 0; first < indices.size(); first += 3) {
            const MeshVertex &a = vertices[indices[first]], &b = vertices[indices[first + 1]],
                             &c = vertices[indices[first + 2]];
            // The inverse of this matrix tells how far the point lies along ab and ac. Weights
            // (0.5, 0.5) are the middle of bc; both at least 0 with a sum of at most 1 means
            // inside. The slack keeps a point on a shared edge from slipping between two
            // triangles.
            const glm::mat2 sides(b.uv - a.uv, c.uv - a.uv);
            // A triangle without area in the picture has no inverse.
            if (std::abs(glm::determinant(sides)) < 1e-9f) continue;
            const Vec2 weights = glm::inverse(sides) * (uv - a.uv);
            if (weights.x < -1e-4f || weights.y < -1e-4f || weights.x + weights.y > 1 + 1e-4f) continue;
            return a.position + (b.position - a.position) * weights.x + (c.position - a.position) * weights.y;
        }
        return Vec2(NAN);
    };
    // Both results are read side by side, so each mesh deforms into a buffer of its own.
    std::vector<MeshVertex> buffer, finerBuffer;
    for (const float degrees : {50.f, 120.f, 150.f, -120.f, -150.f}) {
        // The second and third bones share one transform, so the leg bends at height 60 and stays
        // straight at 110.
        const std::array<Affine, 3> pose{Affine(), Affine::At({0, 60}, degrees) * Affine::At({0, -60}),
                                         Affine::At({0, 60}, degrees) * Affine::At({0, -60})};
        const std::span<const MeshVertex> drawn = mesh.Deform(pose, buffer), best = finer.Deform(pose, finerBuffer);
        float worst = 0;
        for (const float across : {0.1f, 0.9f})  // Just inside either edge, where the outline is drawn.
            for (float along = 0; along <= 1; along += 0.01f)
                worst = std::max(
                    worst, glm::distance(drawnAt(mesh, drawn, {across, along}), drawnAt(finer, best, {across, along})));
        EXPECT_LT(worst, 2) << degrees << " degrees";  // Of a limb 40 wide: no zigzag where the outline creases.
    }
}

}  // namespace
}  // namespace tests
