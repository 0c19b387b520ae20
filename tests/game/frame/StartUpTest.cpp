/*
 * Plays start-up and title scenarios through the running game and checks what the player would
 * notice. A test enters a scene or makes objects from YAML text, acts through the title's buttons,
 * a link or a component, lets frames run, and then reads the active scene, the mixer, the stored
 * preferences or the drawn screen. The frames between act and check matter, because scene changes
 * and the components' own work show up only after them. The last test compares real pixels and so
 * needs a window.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "engine/content/Actions.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/rig/Rig.h"
#include "engine/ui/controls/Button.h"
#include "game/frame/audio/MusicController.h"
#include "game/frame/audio/SoundController.h"
#include "game/frame/startup/CrossPromoLoader.h"
#include "game/frame/startup/HandlePrivacyPolicy.h"
#include "game/frame/startup/TitleButtons.h"
#include "sdk/ads/surfaces/PanelAdController.h"
#include "sdk/core/ABTesting.h"
#include "tests/support/GameTest.h"

namespace tests {
namespace {

using StartUpTest = GameTest;

// The two mutes are set one by one and must outlive a restart. The pair holds music first and
// sound second: it goes from (0, 1) after the first toggle to (0, 0) after the restart, and
// toggling both again brings sound back to 1 and music to about a half.
TEST_F(StartUpTest, SoundAndMusicStaySwitchedOff) {
    const auto gains = [] {
        return std::pair{AudioMixer::Gain(MusicController::MIXER_GROUP),
                         AudioMixer::Gain(SoundController::MIXER_GROUP)};
    };
    Enter(Scenes::Intro);
    The<TitleButtons>().ToggleMusic();
    RunFrames(2);
    EXPECT_EQ(gains(), std::pair(0.f, 1.f));
    The<TitleButtons>().ToggleSFX();

    Restart();
    LoadScene(Scenes::OrvantaIntro);
    RunSeconds(0.5);
    // Here the source's own volume is read, not the gain of a mixer group, so silencing the groups
    // alone would not satisfy this check.
    EXPECT_EQ(Object::Find("MakerLogo")->RequireComponent<AudioSource>().volume, 0) << "the logo's jingle";
    Enter(Scenes::Intro);
    EXPECT_EQ(gains(), std::pair(0.f, 0.f));
    The<TitleButtons>().ToggleMusic();
    The<TitleButtons>().ToggleSFX();
    EXPECT_THAT(gains(), testing::Pair(testing::FloatNear(0.5f, 0.01f), 1.f));
}

// The results fit a link cut at its question marks, with the second piece compared letter for
// letter. "open?Intro?more" gives "Intro" and opens the title, "open?x?Intro" gives "x" and does
// not, and a link without a question mark has no parameter at all.
TEST_F(StartUpTest, OnlyALinkWhoseParameterIsIntroOpensTheTitle) {
    for (const auto& [link, opens] : {std::pair{"vivlets://open?Intro", true},
                                      {"vivlets://open?Intro?more", true},
                                      {"vivlets://open?intro", false},
                                      {"vivlets://open?x?Intro", false},
                                      {"Intro", false}}) {
        // Going back to the room in each round keeps a title opened by the link before from
        // passing as the work of this one.
        Enter(Scenes::Room);
        App::OpenLink(link);
        RunFrames(2);
        EXPECT_EQ(ActiveScene(), opens ? Scenes::Intro : Scenes::Room) << link;
    }
}

// ElementsAre with a single matcher demands exactly one looping sound. Intro music playing over a
// room track that never stopped would therefore fail, which a mere search for the intro would
// miss.
TEST_F(StartUpTest, ALinkLeavesNoRoomMusicUnderTheTitles) {
    Enter(Scenes::Room);
    RunSeconds(2);
    App::OpenLink("vivlets://open?Intro");
    RunSeconds(2);
    EXPECT_THAT(Audio::Looping(), testing::ElementsAre(testing::HasSubstr("intro")));
}

// The objects wait while the state is unknown, so "Hidden" is still active after the first frames.
// Once the state is enabled, those set to Version_A act, while "Other", set to Version_B, keeps
// its place.
TEST_F(StartUpTest, ABObjectsActOnceTheirVersionIsKnown) {
    const Object& root = Make(R"(
        children:
          - {name: Other, components: {ABVersionObject: {conditionalVersion: Version_B, actionToPerform: Destroy}}}
          - {name: Hidden, components: {ABVersionObject: {conditionalVersion: Version_A, actionToPerform: Disable}}}
          - {name: Twin, components: {ABVersionObject: {conditionalVersion: Version_A, actionToPerform: Create}}})");
    // Only root objects are counted. The first Twin is a child of the object made here, so it is
    // not in the number, and a count of 1 means one copy.
    const auto twins = [] {
        return std::ranges::count_if(Object::Roots(), [](const Object* object) { return object->Name() == "Twin"; });
    };
    RunFrames(2);
    EXPECT_TRUE(root.FindChild("Hidden")->IsActive());

    ABTesting::SetState(ABTesting::STATE_ENABLED);
    // Five frames give a copy that carries the component along the time to make a second one,
    // which the count would show.
    RunFrames(5);
    EXPECT_NE(root.FindChild("Other"), nullptr);
    EXPECT_FALSE(root.FindChild("Hidden")->IsActive());
    EXPECT_EQ(twins(), 1) << "the copy must not copy itself";
}

TEST_F(StartUpTest, SmallSceneComponentsDoTheirOneThing) {
    const Object& root = Make(R"yaml(
        components: {RectTransform: {}, ABSessionTracker: {}, MenuSceneManager: {}, Button: {onClick: .LoadScene(Intro)}}
        children: [{components: [HideIfAndroid]}, {components: [HideIfIOS]}])yaml");
    // The test platform counts as Android: the child that hides there is inactive, while the one
    // that hides on iOS stays.
    EXPECT_FALSE(root.Child(0).IsActive());
    EXPECT_TRUE(root.Child(1).IsActive());
    EXPECT_EQ(Preferences::GetInt("ABSession"), 1);
    root.RequireComponent<Button>().Click();
    RunFrames();
    EXPECT_EQ(ActiveScene(), Scenes::Intro);
}

TEST_F(StartUpTest, ThePrivacyButtonFallsBackOnTheStoreAndThenOnAPopup) {
    // Declared before the subscription, so that it is destroyed after it: the lambda writes into
    // this vector through a reference.
    std::vector<std::string> opened;
    const auto watch = Device::OnOpenUrl().Subscribe([&](const std::string& url) { opened.push_back(url); });
    Settings::Override("store_page_url=https://store.example/");
    Make("components: {HandlePrivacyPolicy: {privo_privacy_policy_link: 'https://policy.example/'}}");
    Make("components: [HandlePrivacyPolicy]");
    // One button has a link of its own and opens that; the other has none and opens the store page
    // from the settings. The order of the two addresses expected below follows the order in which
    // the components are found.
    for (const auto* button : Object::FindComponents<HandlePrivacyPolicy>()) button->Show(true);
    EXPECT_EQ(Object::Find("PrivacyPolicyPopup"), nullptr);

    The<HandlePrivacyPolicy>().Show(false);
    EXPECT_NE(Object::Find("PrivacyPolicyPopup"), nullptr);
    // Checked after the popup has appeared, so it also proves that Show(false) opened no address.
    EXPECT_THAT(opened, testing::ElementsAre("https://policy.example/", "https://store.example/"));
}

TEST_F(StartUpTest, ThePromotionPanelShowsOnTheTitleAlone) {
    Enter(Scenes::Intro);
    auto& panel = The<PanelAdController>();
    // The panel is read again after the move to the room, so its object has to survive the change
    // of scene.
    panel.Owner().KeepAcrossScenes();
    EXPECT_EQ(panel.state, PanelAdController::STATE_WAITING);
    Enter(Scenes::Room);
    EXPECT_TRUE(panel.state == PanelAdController::STATE_DISABLED && !panel.autoShow);
}

// Each of the title's creatures stands whole in view at every shape, hats of the season included, tail and wings
// through all of their dance; and shows its whole face: what is drawn over it, by the others or by the buttons, is
// told from the screen drawn with and without them.
TEST_F(StartUpTest, EveryCreatureOnTheTitleIsWhole) {
    // Visibility is judged from pictures of the screen, which have to be really drawn.
    NeedWindow();
    const char* const friends[] = {"Blue", "Rainbow", "Pinky", "Angel"};
    // The shapes run from 5:4 (1280x1024) to 7:3 (1680x720). The Christmas rounds repeat the two
    // narrowest, where there is least room at the sides.
    for (const auto& [size, theme] : {std::pair{Vec2(1024, 768), "None"},
                                      {Vec2(1280, 1024), "None"},
                                      {Vec2(1280, 720), "None"},
                                      {Vec2(1680, 720), "None"},
                                      {Vec2(2400, 1080), "None"},
                                      {Vec2(1024, 768), "Christmas"},
                                      {Vec2(1280, 1024), "Christmas"}}) {
        // Theme and size are set before the scene is entered, so that the title is built under
        // both of them.
        Settings::Override(fmt::format("event_theme={}", theme));
        Screen::SetSize(size.x, size.y);
        Enter(Scenes::Intro);
        // Everything that may stand in front of a face is gathered anew in each round, since
        // entering the scene again replaces its objects.
        std::vector<Object*> others{Object::Find("TitleFairy"), Object::Find("Title")};
        for (const char* name : friends) others.push_back(Object::Find(name));
        std::map<std::string, Rect> drawn;
        // Sixty steps of three frames cover 180 frames of the dance. The bounds only grow, so one
        // moment of reaching too far is enough to fail.
        for (int step = 0; step < 60; ++step) {
            RunFrames(3);
            for (const char* name : {"Blue", "Rainbow", "Pinky", "Angel", "TitleFairy"}) {
                const Rect now = DrawnOnScreen(*Object::Find(name));
                Rect& bounds = drawn.try_emplace(name, now).first->second;
                bounds = bounds.Union(now);
            }
        }
        // A tail that brushes the edge reads as cut off.
        const Rect clear = Rect({0, 0}, size).Grown(Vec2(-8));
        // The screen shrunk by 8 pixels on each side is the limit: at 1024x768 it runs from 8,8 to
        // 1016,760. Two opposite corners inside it mean that the whole rectangle is inside.
        for (const auto& [name, bounds] : drawn)
            EXPECT_TRUE(clear.Contains(bounds.min) && clear.Contains(bounds.max))
                << fmt::format("{} at {}x{} {} reaches from {},{} to {},{}", name, size.x, size.y, theme, bounds.min.x,
                               bounds.min.y, bounds.max.x, bounds.max.y);
        for (const char* name : friends) {
            Object& creature = *Object::Find(name);
            Rig& body = *creature.GetComponentInChildren<Rig>();
            Rect face = Rect::Nothing();
            // The face is the rectangle around the screen positions of these bones. It starts from
            // Nothing, so that the first bone sets it rather than stretching it from the origin.
            for (const char* bone : {"irisNear", "irisFar", "brows", "mouth", "tear"})
                face.Include(
                    Vec2(Camera::Main()->WorldToScreen(Vec3(body.BoneWorldPosition(body.Data().FindBone(bone)), 0))));
            const std::string where = fmt::format("{} at {}x{} {}", name, size.x, size.y, theme);
            // An assertion, because a face off the screen would have no pixels to compare and the
            // count of covered ones would be zero for the wrong reason.
            ASSERT_TRUE(Rect({0, 0}, size).Contains(face.min) && Rect({0, 0}, size).Contains(face.max)) << where;
            std::vector<Object*> hidden = others;
            // The creature is in the list itself. Left there, it would be hidden along with the
            // rest, and its whole face would differ between the two pictures.
            std::erase(hidden, &creature);
            // No frames are run here between the two pictures, so the dance does not move on and
            // cause differences of its own.
            const Image seen = Renderer::Screenshot();
            const Image alone = ScreenWithout(hidden);
            int covered = 0;
            // Image rows count from the top, while screen positions count from the bottom. With a
            // height of 768, the centre of row 0 lies at y = 767.5, and the half pixel puts the
            // test point in the middle of each pixel.
            for (int y = 0; y < seen.Height(); ++y)
                for (int x = 0; x < seen.Width(); ++x)
                    covered += face.Contains(Vec2(x + 0.5f, seen.Height() - y - 0.5f)) &&
                               Differs(seen.At(x, y), alone.At(x, y));
            EXPECT_EQ(covered, 0) << where;
        }
    }
}

}  // namespace
}  // namespace tests
