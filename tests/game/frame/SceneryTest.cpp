#include <algorithm>
#include <array>

#include "engine/content/Content.h"
#include "engine/platform/Settings.h"
#include "engine/render/PictureSheet.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/seasons/SnowGlobe.h"
#include "game/frame/camera/CameraMovement.h"
#include "game/frame/scenery/BackgroundLoader.h"
#include "game/frame/scenery/Foreground.h"
#include "game/frame/scenery/MainRoomLights.h"
#include "tests/support/GameTest.h"

namespace tests {
namespace {

using SceneryTest = GameTest;

TEST_F(SceneryTest, BackgroundsLoadInTheirThemeAsTheRoomReachesThem) {
    Settings::Override("event_theme=Christmas");
    Object& scenery = Make(R"(
        components: {BackgroundLoader: {leftSideBackgrounds: Left, rightSideBackgrounds: Right}}
        children:
          - {name: Left, components: {Sprite: {}, Background: {spriteName: "sky#cloud", leftWidth: -30}}}
          - {name: Right, components: {Sprite: {}, Background: {spriteName: "sky#cloud", rightWidth: 30}}}
          - {name: Always, components: {Sprite: {}, Background: {spriteName: "sky#cloud"}}})");
    auto& loader = scenery.RequireComponent<BackgroundLoader>();
    const auto loaded = [&] {
        std::string names;
        for (const Sprite* sprite : scenery.GetComponentsInChildren<Sprite>()) {
            if (sprite->picture == Picture::Load("Christmas/Backgrounds/sky#cloud")) names += sprite->Owner().Name();
        }
        return names;
    };

    RunFrames();
    loader.CheckForLoad(-30, 30);
    EXPECT_EQ(loaded(), "Always");
    loader.CheckForLoad(-31, 30);
    EXPECT_EQ(loaded(), "LeftAlways");
    loader.CheckForLoad(-20, 31);
    EXPECT_EQ(loaded(), "LeftRightAlways");
    EXPECT_EQ(loader.GetSpriteRenderers(BackgroundType::Main).size(), 2u);
    EXPECT_THAT(loader.GetSpriteRenderers(BackgroundType::Ships), testing::IsEmpty());
    loader.UnloadAllBackgrounds();
    EXPECT_EQ(loaded(), "Always");
}

TEST_F(SceneryTest, ForegroundWallsMeetAroundTheStage) {
    const Object& stage = Make(R"(
        components: {Foreground: {bottomCollider: Floor, leftCollider: Left}}
        children: [{name: Floor, components: [BoxCollider]}, {name: Left, components: [BoxCollider]}])");
    RunFrames();
    const auto boxes = stage.GetComponentsInChildren<BoxCollider>();
    EXPECT_NEAR(boxes[0]->Size().x, 71.763f, 1e-3);
    EXPECT_EQ(boxes[0]->Center(), Vec3(0, -10, 0));
    EXPECT_NEAR(boxes[1]->Center().x, -25.882f, 1e-3);
}

TEST_F(SceneryTest, SpotlightsFadeInBeforeTheySwing) {
    const Object& light = Make(R"(
        rotation: 90
        components:
          Sprite: {color: [1, 1, 1, 0.8]}
          BigSpotlight: {sr: ., sr2: Halo}
          MainRoomLights: {spotlights: .}
        children: [{name: Halo, components: {Sprite: {color: [1, 1, 1, 0.4]}}}])");
    const auto sprites = light.GetComponentsInChildren<Sprite>();
    EXPECT_EQ(sprites[0]->color.a, 0);

    MainRoomLights::TurnOn(1, 0.5f);
    RunSeconds(1);
    EXPECT_NEAR(sprites[0]->color.a, 0.4f, 0.02f);
    EXPECT_NEAR(sprites[1]->color.a, 0.2f, 0.02f);
    EXPECT_NEAR(light.LocalAngles().z, 90, 0.1f);
    RunSeconds(1.5);
    EXPECT_GT(light.LocalAngles().z, 95);

    MainRoomLights::TurnOff(0.1f);
    RunSeconds(0.2);
    const float angle = light.LocalAngles().z;
    RunSeconds(1);
    EXPECT_EQ(sprites[1]->color.a, 0);
    EXPECT_EQ(light.LocalAngles().z, angle);
}

TEST_F(SceneryTest, AShipTurnsAtItsBoundsAndFacesItsWay) {
    const Object& ship = Make("components: {ShipMover: {minX: -1, maxX: 1, currentSpeed: 0.25}}");
    RunFrames(4);
    EXPECT_EQ(ship.Position().x, 1);
    EXPECT_EQ(ship.LocalScale().x, -1);
    RunFrames(8);
    EXPECT_EQ(ship.Position().x, -1);
    EXPECT_EQ(ship.LocalScale().x, 1);
}

// The playroom's wall, ceiling and floor are tiles laid side by side along the room: in either theme, what
// leaves a tile at one side comes back in at the other, so that no half bead, half sparkle or cut stripe marks a seam.
TEST_F(SceneryTest, ThePlayroomsTilesJoinWithNoSeam) {
    for (const std::string_view theme : {"default", "christmas"}) {
        const PictureSheet sheet =
            PictureSheet::Read(Content::File(fmt::format("frame/scenery/{}/playroom{}", theme, PictureSheet::SUFFIX)));
        for (const std::string_view part : {"wall", "ceiling", "floor"}) {
            const SheetPicture* tile = sheet.Find(part);
            ASSERT_NE(tile, nullptr) << part;
            ASSERT_EQ(tile->inkMax.x - tile->inkMin.x, tile->size.x) << part << " fills its box from side to side";
            const Image pixels = sheet.ReadPixels(*tile);
            // The two edge columns stand side by side in the room: each row of one must match the other at that row
            // or the next, as a sloping line moves by a row from one column to its neighbour.
            const int last = pixels.Width() - 1;
            int seams = 0;
            for (int y = 1; y + 1 < pixels.Height(); ++y) {
                bool met = false;
                for (int dy = -1; dy <= 1; ++dy) met = met || !Differs(pixels.At(0, y), pixels.At(last, y + dy));
                seams += !met;
            }
            EXPECT_EQ(seams, 0) << "rows where the " << theme << " " << part << "'s two sides do not meet";
        }
    }
}

// The small pictures on the main room's wall hang below the tunes counter at the top left: at every shape and in either
// theme, however far the view scrolls, the counter hides no part of the clock, a shelf or a porthole. The height is
// what counts, as scrolling brings each of them under the counter's column.
TEST_F(SceneryTest, TheTunesCounterHidesNoSmallPictureOnTheWall) {
    NeedWindow();
    constexpr std::array PICTURES{"shelf-music", "shelf-books", "porthole", "clock", "pendulum"};
    for (const bool christmas : {false, true}) {
        Settings::Override(christmas ? "event_theme=Christmas" : "event_theme=None");
        for (const Vec2& size : LAYOUT_SHAPES) {
            Screen::SetSize(size.x, size.y);
            // The portal's egg has been won and the room holds tunes to find, so the counter shows.
            Enter(Scenes::Room, {{"GamesUnlocked", "1"},
                                 {"SmallBlue", "3"},
                                 {"Portal", "3"},
                                 {"SpawnedPortalLockedEgg", "1"},
                                 {"TunesRemaining", "4"}});
            RunSeconds(1);
            if (christmas) {
                The<SnowGlobe>().OnPointerClick({});
                RunSeconds(3);
            }
            std::vector<Object*> pictures;
            for (Sprite* sprite : Object::Find("Playroom")->GetComponentsInChildren<Sprite>()) {
                const std::string& name = sprite->picture.Name();
                if (std::ranges::find(PICTURES, name.substr(name.find('#') + 1)) != PICTURES.end())
                    pictures.push_back(&sprite->Owner());
            }
            ASSERT_GE(pictures.size(), 8u);
            Object& tunes = *Handle(Object::Find("TunesBar"));
            const float counterBottom =
                std::min(tunes.RequireComponent<RectTransform>().ScreenRect().min.y, DrawnOnScreen(tunes).min.y);
            const float below = Camera::Main()->ScreenToWorld({0, counterBottom}).y;
            Object& hud = *Object::Find("Hud");
            hud.SetActive(false);
            for (Object* picture : pictures) {
                CameraMovement::SetPosition(picture->Position().x, true);
                RunFrames(2);
                const Rect shown = ShownOnScreen({picture});
                if (shown.IsEmpty()) continue;
                EXPECT_LT(Camera::Main()->ScreenToWorld(shown.max).y, below)
                    << "the " << picture->RequireComponent<Sprite>().picture.Name() << " at x " << picture->Position().x
                    << " hangs up behind the tunes counter at " << size.x << "x" << size.y;
            }
            hud.SetActive(true);
        }
    }
}

}  // namespace
}  // namespace tests
