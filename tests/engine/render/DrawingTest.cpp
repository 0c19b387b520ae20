/*
 * Draws small scenes and checks them by golden images, single pixels, bounds and renderer
 * statistics. The tests build on a screen of 400 by 300 pixels that shows 8 by 6 units, so one
 * unit is 50 pixels, and a smaller z is nearer to the viewer. Taking a shot is what draws: running
 * frames alone updates visibility but reads no pixels. Later tests watch the shared atlas through
 * its memory and draw calls, always against a value measured earlier in the same test.
 */
#include "engine/content/Asset.h"
#include "engine/platform/TempFolder.h"
#include "engine/render/PictureSheet.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteMask.h"
#include "tests/engine/render/RenderTest.h"
#include "tests/support/SourceTree.h"

namespace tests {
namespace {

using Drawing = RenderTest;

TEST(GoldenTest, AMismatchLeavesWhatWasDrawnAndWhereItDiffers) {
    if (std::getenv("VIVLETS_UPDATE_GOLDEN")) GTEST_SKIP() << "it would overwrite a golden image";
    const TempFolder folder;
    const char* const outer = std::getenv("TMPDIR");
    // Copied into a string, because the setenv below may invalidate the pointer that getenv
    // returned.
    const std::optional<std::string> previous = outer ? std::optional<std::string>(outer) : std::nullopt;
    // The evidence of a mismatch is written below TMPDIR, so this sends it to a folder that goes
    // away with the test.
    setenv("TMPDIR", folder.Path().c_str(), 1);

    Image drawn = Image::ReadPng(SourceDir() / "tests/golden/masks.png");
    // The golden image must match itself first; otherwise the count of differing pixels below
    // would mean nothing.
    ASSERT_TRUE(MatchesGolden(drawn, "masks"));
    // Paints 20 by 20 pixels, hence the 400 in the message. The point (25, 15) checked below lies
    // inside this patch and (100, 100) outside it.
    for (int y = 10; y < 30; ++y)
        for (int x = 20; x < 40; ++x) drawn.At(x, y) = {0, 255, 0, 255};
    const testing::AssertionResult result = MatchesGolden(drawn, "masks");
    // Put back before the checks, so that a failing one does not leave later tests with the
    // changed variable.
    previous ? setenv("TMPDIR", previous->c_str(), 1) : unsetenv("TMPDIR");

    EXPECT_FALSE(result);
    EXPECT_THAT(result.message(), testing::HasSubstr("400 pixels differ"));
    const auto evidence = folder.Path() / "vivlets-golden";
    EXPECT_EQ(Image::ReadPng(evidence / "masks.actual.png").At(25, 15), (Pixel{0, 255, 0, 255}));
    const Image difference = Image::ReadPng(evidence / "masks.difference.png");
    EXPECT_EQ(difference.At(25, 15), (Pixel{255, 0, 0, 255}));
    EXPECT_NE(difference.At(100, 100), (Pixel{255, 0, 0, 255}));
}

TEST_F(Drawing, SpriteModes) {
    const Picture ring = Picture::FromImage(Ring(100));
    AddSprite(ring, {-3.2f, 2.2f, 0});
    AddSprite(ring, {-2, 2.2f, 0}).flipX = true;
    AddSprite(ring, {-0.8f, 2.2f, 0}).flipY = true;
    // With its pivot in the corner, this ring turns about that corner instead of its middle.
    AddSprite(Picture::FromImage(Ring(100), 100, {0, 0}), {0.6f, 1.5f, 0}).Owner().SetAngles({0, 0, 30});
    // 800 pixels at 200 to the unit make a ring 4 units wide.
    AddSprite(Picture::FromImage(Ring(800, 0.85f), 200), {1.8f, -0.8f, 0});

    // Borders of 0.45 on both sides of a picture one unit wide leave a middle of only 0.1 to
    // stretch or repeat.
    const Picture frame = Picture::FromImage(Ring(100), 100, {0.5f, 0.5f}, {0.45f, 0.45f, 0.45f, 0.45f});
    for (const auto& [mode, position, size] :
         {std::tuple(SpriteMode::Sliced, Vec3(-2.2f, 0.6f, 0), Vec2(3, 1.4f)),
          std::tuple(SpriteMode::Sliced, Vec3(2.6f, 2.2f, 0), Vec2(2, 0.5f)),
          std::tuple(SpriteMode::Tiled, Vec3(-2.2f, -1.6f, 0), Vec2(2.7f, 2.3f))}) {
        Sprite& sprite = AddSprite(frame, position);
        sprite.mode = mode;
        sprite.size = size;
    }
    EXPECT_TRUE(MatchesGolden(Shot(), "sprite-modes"));
}

TEST_F(Drawing, MaterialsTintsAndMeshes) {
    // At z = 1 the sky lies behind the rings at z = 0, and its 8 by 6 units fill the view.
    Sprite& sky = AddSquare(Color::White(), {0, 0, 1});
    sky.size = {8, 6};
    sky.material = {
        .shader = Shader::Gradient, .topColor = {0.1f, 0.2f, 0.6f, 1}, .bottomColor = {0.5f, 0.2f, 0.3f, 1}};
    const Picture ring = Picture::FromImage(Ring(100), 70);
    float x = -3.1f;
    // Each shader gets a column: plain on top, tinted and scrolled below. Five columns 1.55 apart
    // run from x = -3.1 to 3.1.
    for (const Shader shader : {Shader::Default, Shader::Additive, Shader::Shine, Shader::Grey, Shader::Ghost}) {
        AddSprite(ring, {x, 2, 0}).material.shader = shader;
        Sprite& tinted = AddSprite(ring, {x, 0.4f, 0});
        // Assigning the material replaces all of it, so the shader has to be named again.
        tinted.material = {.shader = shader, .scroll = {2.3f, 0}};
        tinted.color = {0.5f, 1, 0.6f, 0.6f};
        x += 1.55f;
    }
    // The list is filled later, when the shot is taken, so the ring is captured by value.
    // Positions in an overlay are pixels of the screen, not units.
    Renderer::AddOverlay([ring](DrawList& list) {
        list.Draw(ring, Affine::At({50, 60}, 0, {50, 50}), {.tint = {1, 1, 0, 1}, .dark = RED});
        // The two triangles share the edge from 0 to 2 but run round in opposite directions, so
        // the mesh is complete only if neither facing is dropped.
        const std::uint16_t indices[] = {0, 1, 2, 0, 3, 2};
        const MeshVertex bent[] = {{{0, 0}, {0, 0}, RED}, {{110, 20}, {1, 0}}, {{130, 80}, {1, 1}}, {{10, 90}, {0, 1}}};
        list.DrawMesh(ring, Affine::At({110, 10}), bent, indices);
        // The same mesh without a picture, which leaves only the colours of its corners.
        list.DrawMesh({}, Affine::At({260, 10}), bent, indices);
    });
    EXPECT_TRUE(MatchesGolden(Shot(), "materials"));
}

TEST_F(Drawing, MasksAndClips) {
    const Picture ring = Picture::FromImage(Ring(200, 0.5f));
    Add<SpriteMask>({-2, 1.5f, 0}).picture = ring;
    Object& group = Add<SortingGroup>({2, 1.5f, 0}).Owner();
    // This mask and the blue band are inside the group, the ring mask and the other two bands
    // outside it. The bands are wide enough to cross both masks, so the image shows which mask
    // acts on which band.
    Add<SpriteMask>({2, 1.5f, 0}, &group).size = {1, 2};
    const auto addBand = [](Color color, float y, MaskInteraction interaction, Object* parent) {
        Sprite& band = AddSquare(color, {0, y, 0}, parent);
        band.size = {7, 0.6f};
        band.maskInteraction = interaction;
    };
    addBand(RED, 2.2f, MaskInteraction::VisibleInsideMask, nullptr);
    addBand(GREEN, 1.5f, MaskInteraction::VisibleOutsideMask, nullptr);
    addBand(BLUE, 0.8f, MaskInteraction::VisibleInsideMask, &group);

    Renderer::AddOverlay([ring](DrawList& list) {
        list.PushClip({{20, 30}, {380, 140}});
        // What is drawn between BeginMask and UseMask shapes the mask instead of showing. The
        // second mask opens inside the first, so the white fill is held to the ring and to x from
        // 100 on, the ring's right half.
        list.BeginMask();
        list.Draw(ring, Affine::At({100, 70}, 0, {60, 60}));
        list.UseMask();
        list.BeginMask();
        list.Fill({}, {{100, 0}, {400, 300}}, {});
        list.UseMask();
        list.Fill({}, Screen::Bounds(), {});
        // Closes only the inner mask, so the half-transparent red fill below covers the whole
        // ring.
        list.EndMask();
        list.PushAlpha(0.5f);
        list.Fill({}, Screen::Bounds(), {.tint = RED});
        list.PopAlpha();
        list.EndMask();
        // The earlier clip is still in force. The two have only x from 300 to 380 and y from 30 to
        // 100 in common.
        list.PushClip({{300, 0}, {400, 100}});
        list.Draw(ring, Affine::At({330, 70}, 0, {60, 60}));
    });
    EXPECT_TRUE(MatchesGolden(Shot(), "masks"));
}

TEST_F(Drawing, SortsByOrderThenDepthThenArrivalWithGroupsAsOne) {
    Sprite& red = AddSquare(RED, {0, 0, 0});
    SortingGroup& group = Add<SortingGroup>({0, 0, 1});
    group.SetEnabled(false);
    Sprite& green = AddSquare(GREEN, {0, 0, 0}, &group.Owner());
    // Order and depth are equal and the disabled group does not count, so the later arrival is on
    // top.
    EXPECT_EQ(ColorAt({0, 0}), GREEN);
    // The smallest step nearer beats arrival.
    red.Owner().SetZ(-0.0001f);
    EXPECT_EQ(ColorAt({0, 0}), RED);
    // A higher sorting order beats depth.
    green.sortingOrder = 1;
    EXPECT_EQ(ColorAt({0, 0}), GREEN);
    // Now green is sorted as part of its group, whose own order is 0 and whose z is 1, so its
    // sorting order no longer lifts it above red.
    group.SetEnabled(true);
    EXPECT_EQ(ColorAt({0, 0}), RED);
    // Out of the group, green's own order counts again.
    green.Owner().SetParent(nullptr);
    EXPECT_EQ(ColorAt({0, 0}), GREEN);
}

TEST_F(Drawing, LeavesWhatIsBelowARootToThatRoot) {
    struct Root : Component, IDrawRoot {
        bool IsOverlay() const override { return true; }
    };
    Sprite& square = AddSquare(RED, {0, 0, 0}, &Add<Root>({0, 0, 0}).Owner());
    // The camera must not draw the square, because an object above it has taken over its drawing.
    EXPECT_NE(ColorAt({0, 0}), RED);
    // Below an overlay root, positions are read as pixels of the screen, so the bounds must be
    // centred on this very point.
    square.Owner().SetPosition({300, 200, 0});
    RunFrames(1);
    EXPECT_TRUE(square.IsVisible());
    EXPECT_EQ(square.ScreenBounds().Center(), Vec2(300, 200));
}

TEST_F(Drawing, TellsOfVisibilityWithoutDrawing) {
    struct Watcher : Component, IVisibilityListener {
        void OnBecameShown() override { heard += '+'; }
        void OnBecameHidden() override { heard += '-'; }
        std::string heard;
    };
    Sprite& square = AddSquare(RED, {4.6f, 0, 0});
    Watcher& watcher = square.Owner().AddComponent<Watcher>();
    const auto heard = [&] {
        // The listener is told in the course of frames, without a shot. Taking the text out
        // empties it, so each check sees only what is new.
        RunFrames(2);
        return std::exchange(watcher.heard, "");
    };
    EXPECT_EQ(heard(), "");
    // Moves the right edge of the view from 4 to 4.2, just far enough to reach the square's left
    // side.
    camera->Owner().SetX(0.2f);
    EXPECT_EQ(heard(), "+");
    square.SetEnabled(false);
    EXPECT_EQ(heard(), "-");
    square.SetEnabled(true);
    EXPECT_EQ(heard(), "+");
    // A square screen narrows the view, whose right edge falls back below the square although
    // neither it nor the camera moved.
    Screen::SetSize(300, 300);
    EXPECT_EQ(heard(), "-");
}

TEST_F(Drawing, CameraConvertsBothWays) {
    camera->Owner().SetPosition({10, 2, -6});
    // The plane 6 in front of the camera is z = 0. The screen's origin is its lower left corner, 4
    // units left of and 3 below the camera: (10 - 4, 2 - 3).
    EXPECT_TRUE(Approximately(camera->ScreenToWorld({0, 0}, 6), {6, -1, 0}));
    // The point is 4 right and 3 up, the upper right corner, so x and y are 1. The third value is
    // the depth: 1 - (-6) = 7.
    EXPECT_TRUE(Approximately(camera->WorldToViewport({14, 5, 1}), {1, 1, 7}));
    camera->Owner().SetAngles({0, 0, 90});
    // After a quarter turn the camera's right is the world's up. A point one unit above it
    // therefore appears 50 pixels right of the middle: 200 + 50.
    EXPECT_LT(glm::distance(camera->WorldToScreen({10, 3, -6}), {250, 150, 0}), 0.01f);
}

// A screen narrower than the camera's least shape sees as wide a view, and more above it; the floor stays put.
TEST_F(Drawing, ANarrowScreenSeesAsWideAViewAsTheCamerasLeastShape) {
    // Half the height is 3, so a least shape of 2 asks for half a width of 6. On a screen of 4 to
    // 3, a width of 12 comes with a height of 9, which runs from the unmoved floor at -3 up to 6.
    camera->minAspect = 2;
    EXPECT_TRUE(Approximately(Vec3(camera->ViewBounds().min, 0), {-6, -3, 0}));
    EXPECT_TRUE(Approximately(Vec3(camera->ViewBounds().max, 0), {6, 6, 0}));
    EXPECT_TRUE(Approximately(camera->ScreenToWorld({200, 0}), {0, -3, -10}));
    // At 3 to 1 the screen is wider than the least shape, so the usual height of 6 returns and the
    // width follows the screen.
    Screen::SetSize(900, 300);
    EXPECT_TRUE(Approximately(Vec3(camera->ViewBounds().min, 0), {-9, -3, 0}));
    EXPECT_TRUE(Approximately(Vec3(camera->ViewBounds().max, 0), {9, 3, 0}));
}

TEST_F(Drawing, BakedPicturesAreTrimmedAndReadOnlyWhenDrawn) {
    const std::string pixels = Image(10, 10, {255, 0, 0, 255}).Compress();
    // The ink is the part of the picture that has pixels; the rest was trimmed away. Ten by ten
    // stored pixels are stretched over the 100 by 100 ink area of a picture 200 by 200 in size.
    const SheetPicture shade{.name = "shade",
                             .pixelSize = {10, 10},
                             .dataSize = pixels.size(),
                             .inkMin = {0, 100},
                             .inkMax = {100, 200},
                             .size = {200, 200},
                             .pivot = {0.5f, 0}};
    const std::string garbage(64, 'x');
    SheetPicture lost = shade;
    lost.name = "lost";
    // Its data follows directly on the first picture's and is all there, but cannot be decoded.
    // That fault can only show when the pixels are read.
    lost.dataOffset = pixels.size();
    lost.dataSize = garbage.size();
    WriteContent("lamp.sheet", PictureSheet{{shade, lost}}.Encode());
    WriteContent("lamp.pixels", pixels + garbage);
    WriteContent("torn.sheet", PictureSheet{{shade, lost}}.Encode());
    // Without the second picture's bytes the file is shorter than its sheet says. Even the first
    // picture, whose bytes are complete, must then be refused at loading.
    WriteContent("torn.pixels", pixels);
    EXPECT_THAT([] { Picture::Load("torn#shade"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("torn.pixels: is missing or cut short")));

    Object& lamp = Make("{name: Lamp, components: [{Sprite: {picture: lamp#shade, flipX: true}}]}");
    Sprite& sprite = lamp.RequireComponent<Sprite>();
    EXPECT_EQ(sprite.picture, Picture::Load("lamp#shade"));
    // A size of 200 makes 2 units, and the pivot at the middle of the bottom edge places them from
    // -1 to 1 and from 0 to 2.
    EXPECT_EQ(sprite.LocalBounds(), (Rect{{-1, 0}, {1, 2}}));
    EXPECT_EQ(ColorAt({-0.5f, 1.5f}), RED);
    // Ink starts at 100 of 200, so the lower unit of the sprite was trimmed and shows nothing.
    EXPECT_NE(ColorAt({-0.5f, 0.5f}), RED);
    EXPECT_THROW(Picture::Load("lamp#bulb"), ContentError);
    EXPECT_THROW(Picture::Load("lantern"), ContentError);

    sprite.picture = Picture::Load("lamp#lost");
    // A frame without a shot reads no pixels, so the bad data goes unnoticed.
    RunFrames(1);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    Shot();
    // The second shot must not repeat the error of the first: just one line is expected.
    Shot();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("lamp#lost")));

    // The sprite held the last picture of this sheet, so the sheet counts as unused only after its
    // object is gone.
    lamp.Destroy();
    RunFrames(1);
    Assets::UnloadUnused();
    EXPECT_FALSE(Assets::IsLoaded("lamp"));
}

TEST(PictureSheetTest, ReadsBackWhatItWroteAndRefusesWhatIsDamaged) {
    // Values that are hard to write as text: quotes and a backslash in the name, an offset beyond
    // 32 bits, and very small, very large and negative numbers.
    const SheetPicture odd{.name = R"(say "hi" \ there)",
                           .pixelSize = {-3, 12},
                           .dataOffset = 123456789012,
                           .dataSize = 7,
                           .opaque = true,
                           .inkMin = {-1.5e-7f, 2.25f},
                           .inkMax = {1e20f, -0.333333f},
                           .border = {1, 2, 3, 4},
                           .rotation = -90.5f,
                           .parent = "",
                           .hidden = true};
    const std::string text = PictureSheet{{odd, {.name = "plain", .parent = R"(say "hi" \ there)"}}}.Encode();
    const PictureSheet read = PictureSheet::Decode(text);
    ASSERT_EQ(read.pictures.size(), 2);
    EXPECT_EQ(read.pictures[0].name, odd.name);
    EXPECT_EQ(read.pictures[0].dataOffset, odd.dataOffset);
    EXPECT_EQ(read.pictures[0].inkMin, odd.inkMin);
    EXPECT_TRUE(read.pictures[0].hidden);
    EXPECT_EQ(read.pictures[1].parent, odd.name);
    // Writing the same text again also covers the fields that are not compared one by one.
    EXPECT_EQ(read.Encode(), text);
    EXPECT_THAT(PictureSheet::Decode(" \n").pictures, testing::IsEmpty());

    const std::string good = PictureSheet{{{.name = "a"}}}.Encode();
    // A line written by hand fixes the order of the fields and the defaults, which a mere round
    // trip could not: a change made to both Encode and Decode would pass that.
    EXPECT_EQ(PictureSheet::Decode(R"(picture "a" "" 0 0 0 0 0 0 0 0 0 0 0 0 0.5 0.5 0 0 0 0 0 0 0)").Encode(), good);
    // In turn: a line cut short, another first word in place of the seven letters of picture, a 2
    // where a 0 stood, a number with a letter stuck to it, and a name with nothing after it.
    for (const std::string& damaged :
         {good.substr(0, good.size() - 3), "image" + good.substr(7),
          std::string(R"(picture "a" "" 2 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0)"),
          std::string(R"(picture "a" "" 0 0 0x 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0)"), std::string(R"(picture "a)")}) {
        EXPECT_THROW(PictureSheet::Decode(damaged), std::runtime_error) << damaged;
    }
}

TEST_F(Drawing, FineDetailDoesNotShimmerWhenSmall) {
    Image stripes(256, 256, {0, 0, 0, 255});
    // One pixel in four is white, in columns, as 4 divides the width of 256. The average
    // brightness is thus 0.25.
    for (std::size_t i = 0; i < stripes.Pixels().size(); i += 4) stripes.Pixels()[i] = {255, 255, 255, 255};
    AddSprite(Picture::FromImage(stripes, 50), {0, 0, 0});
    Shot();
    // The picture was shown pixel for pixel; now over five of its columns fall on each screen
    // pixel. Sampling single columns would give 0 or 1 depending on x, and only averaging gives
    // 0.25 everywhere.
    camera->orthographicSize *= 5.3f;
    for (const float x : {0.f, 0.11f, 0.22f, 0.33f}) EXPECT_NEAR(ColorAt({x, 0}).g, 0.25f, 0.02f);
}

TEST_F(Drawing, ManyPicturesShareOneCallAndGiveTheirMemoryBack) {
    AddSquare(RED, {-3, 0, 0});
    // Draws once before measuring, so that the idle figure includes the atlas with the red square
    // in it.
    Shot();
    const float idleMb = Renderer::Stats().textureMb;
    Object& crowd = Object::Create("Crowd");
    for (int i = 0; i < 120; ++i) {
        // Each round makes a picture of its own, so equal colours do not mean shared pixels.
        // Afterwards only the sprite holds it, which lets the crowd's end release them all.
        const Picture picture = Picture::FromImage(Image(200, 200, {0, 0, 255, 255}), 50);
        AddSprite(picture, {1, 0, i}).Owner().SetParent(&crowd);
    }
    EXPECT_EQ(ColorAt({-3, 0}), RED) << "what was in the atlas survives its growth";
    EXPECT_EQ(ColorAt({1, 0}), BLUE);
    EXPECT_EQ(Renderer::Stats().drawCalls, 1);
    EXPECT_GT(Renderer::Stats().textureMb, idleMb);

    crowd.Destroy();
    RunFrames(1);
    EXPECT_EQ(ColorAt({-3, 0}), RED);
    // The memory must return to exactly the earlier figure, with the red square still drawn
    // correctly.
    EXPECT_EQ(Renderer::Stats().textureMb, idleMb);
}

TEST_F(Drawing, PicturesThatOutgrowTheAtlasSeveralTimesInOneFrameAreAllDrawn) {
    // Full size, each later one 3 pixels further right and in front: a strip of each shows.
    constexpr int COUNT = 80, SIDE = 300, STEP = 3;
    const auto colorOf = [](int i) {
        // For i up to 79 red stays at or below 198 and green at or above 13, so neither leaves the
        // range of a byte; blue wraps round on purpose.
        return Pixel{static_cast<std::uint8_t>(40 + i * 2), static_cast<std::uint8_t>(250 - i * 3),
                     static_cast<std::uint8_t>(i * 53 % 256), 255};
    };
    for (int i = 0; i < COUNT; ++i) {
        const Picture picture = Picture::FromImage(Image(SIDE, SIDE, colorOf(i)), 50, {0, 0});
        // At 50 pixels to the unit, STEP / 50 moves each picture by 3 screen pixels. With the
        // pivot in its lower left corner, picture i begins at column 3 * i, and its smaller z puts
        // it before the earlier ones.
        AddSprite(picture, {-4 + i * STEP / 50.f, -3, -i * 0.01f});
    }
    const Image shot = Shot();
    for (int i = 0; i < COUNT && (i + 1) * STEP < Screen::Width(); ++i) {
        // Column 3 * i + 1 is the middle of the strip that stays visible, clear of both
        // neighbours.
        const Pixel seen = shot.At(i * STEP + 1, Screen::Height() / 2), wanted = colorOf(i);
        EXPECT_NEAR(seen.r, wanted.r, 2) << "picture " << i;
        EXPECT_NEAR(seen.g, wanted.g, 2) << "picture " << i;
        EXPECT_NEAR(seen.b, wanted.b, 2) << "picture " << i;
    }
    EXPECT_EQ(Renderer::Stats().drawCalls, 1);
}

TEST_F(Drawing, TheNextSceneIsNotPackedRoundTheLeftoversOfTheLast) {
    // Six rows, each of a picture that stays and a wider one that goes with its scene; then short pictures, more than
    // the gaps that the ones that stayed would leave in their rows.
    Shot();
    const float idleMb = Renderer::Stats().textureMb;
    Object& scene = Object::Create("Scene");
    for (int i = 0; i < 12; ++i) {
        // A pair is 700 + 1250 = 1950 wide, and six rows of 320 are 1920 high.
        const Picture picture = Picture::FromImage(Image(i % 2 ? 1250 : 700, 320, {0, 0, 255, 255}), 50);
        Sprite& sprite = AddSprite(picture, {0, 0, -i * 0.01f});
        if (i % 2) sprite.Owner().SetParent(&scene);
    }
    Shot();
    // The rest of the test presumes that all twelve fit without growth, so it stops here if they
    // do not.
    ASSERT_EQ(Renderer::Stats().textureMb, idleMb);
    scene.Destroy();
    RunFrames(1);
    // A gap of 1250 by 320 takes six squares of 200 side by side and one row of them, so the six
    // gaps hold 36. Forty fit only if the pictures that stayed are packed anew.
    for (int i = 0; i < 40; ++i) {
        const Picture picture = Picture::FromImage(Image(200, 200, {0, 255, 0, 255}), 50);
        AddSprite(picture, {-2 + i % 8 * 0.5f, 1, -1 - i * 0.01f});
    }
    Shot();
    EXPECT_EQ(Renderer::Stats().textureMb, idleMb);
}

TEST_F(Drawing, ASceneThatAllButFillsTheAtlasMakesRoomAtOnceForWhatComesLater) {
    const auto addCrowd = [](int count) {
        // All lie at the same spot with z growing, so they overlap on screen but each still needs
        // its own room in the atlas.
        for (int i = 0; i < count; ++i) AddSprite(Picture::FromImage(Image(180, 180, {0, 0, 255, 255}), 50), {0, 0, i});
    };
    addCrowd(110);
    Shot();
    // Measured after the first shot, so any growth that makes room for later must already have
    // happened.
    const float sceneMb = Renderer::Stats().textureMb;
    addCrowd(20);
    // Looking up a colour draws the scene, which brings the twenty new pictures into the atlas
    // before its size is compared.
    EXPECT_EQ(ColorAt({0, 0}), BLUE);
    EXPECT_EQ(Renderer::Stats().textureMb, sceneMb) << "the atlas grew in the middle of play";
}

}  // namespace
}  // namespace tests
