/*
 * Sends the driver text commands and checks its JSON answers, its error texts and the state of the
 * running game. The driver runs in the test's own process, so tests can add components to the
 * scene's objects and read them directly between commands. Start opens a small scene laid over the
 * game's content, at a fixed time and with a temporary folder for saves and pictures, so whatever
 * a save should hold must be written before it.
 */
#include "tools/drive/Driver.h"

#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/input/Input.h"
#include "engine/input/Pointers.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/TempFolder.h"
#include "engine/render/Camera.h"
#include "sdk/core/SavedData.h"
#include "tests/support/SourceTree.h"
#include "tools/drive/SaveFixture.h"
#include "tools/drive/Scenario.h"

namespace tests {

namespace {

using namespace tools;
using nlohmann::json;
using testing::HasSubstr;

/// Scrolls as a room's camera does: by a finger that came down on nothing.
class FloorDrag final : public Component {
    void Tick() override {
        for (const Touch& touch : Input::Touches()) {
            // Decided only when the finger comes down, so one that starts on an object never
            // scrolls, even if it slides off. The owner moves against the finger: 72 to the right
            // moves it 1 to the left.
            if (touch.phase == TouchPhase::Began) held = !Pointers::Raycast(touch.position);
            if (held) Owner().Translate({-touch.delta.x / 72, 0, 0});
        }
    }

    bool held = false;
};

class ClickCounter final : public Component, public IPointerClickHandler {
public:
    void OnPointerClick(const PointerEvent&) override { ++clicks; }

    int clicks = 0;
};

/// Puts away what it lies on, as a popup's close button does.
class Closer final : public Component, public IPointerClickHandler {
public:
    void OnPointerClick(const PointerEvent&) override { Owner().Parent()->SetActive(false); }
};

class DriverTest : public testing::Test {
protected:
    /// Makes the next start open the test's own scene in place of the game's.
    static void UseYard() { Content::Folder().AddOverlay(SourceDir() / "tests/play/driver"); }

    // The overlay has to be in place before the driver is made, since that opens the scene. The
    // fixed clock of 14:00 lets tests expect exact times.
    void Start() {
        UseYard();
        RunOptions options;
        options.dataDir = options.shotFolder = folder.Path();
        options.clock = DateTime(2026, 3, 5, 14);
        driver.emplace(options);
    }

    json Ask(std::string_view command) { return json::parse(driver->Execute(command).json); }
    // An empty string stands for success, which lets a table of commands be compared with "".
    std::string ErrorOf(std::string_view command) { return driver->Execute(command).error.value_or(""); }

    std::filesystem::path Write(const std::string& name, std::string_view text) const {
        std::filesystem::create_directories((folder.Path() / name).parent_path());
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // when its path is returned.
        std::ofstream(folder.Path() / name) << text;
        return folder.Path() / name;
    }

    // Declared before the driver, so it is destroyed after it and the folder outlasts the running
    // game.
    TempFolder folder;
    std::optional<Driver> driver;
};

TEST_F(DriverTest, SelectorsPickActiveObjects) {
    Start();
    // A star matches any run of characters, a slash looks beneath an object at any depth (Toys/F*
    // finds Toys/Box/Far Ball), and a colon picks by component or interface. Names with spaces
    // need quotes. No match, or an index past the last one, gives an empty list and not an error.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"@*Ball", {"Toys/Red Ball", "Toys/Box/Far Ball"}},
        {"\"@Red Ball\"", {"Toys/Red Ball"}},
        {"@Toys/F*", {"Toys/Box/Far Ball"}},
        {"@Hud/F*Ball", {}},
        {":Collider2D[2]", {"Toys/Kite"}},
        {":Collider2D[4]", {}},
        {":ScrollView/:IPointerClickHandler", {"Hud/Shelf/List/Last"}},
    };
    for (const auto& [selector, expected] : cases) {
        const json answer = Ask(std::string("find ") + selector);
        std::vector<std::string> paths;
        for (const json& object : answer.at("objects")) paths.push_back(object.at("path"));
        EXPECT_EQ(paths, expected) << selector;
    }
    EXPECT_EQ(Ask("find @Red*")["objects"][0], json::parse(R"({"path": "Toys/Red Ball", "world": [2, 1, 0],
        "rect": [784, 252, 72, 72], "onScreen": true, "text": null})"));
}

TEST_F(DriverTest, FailuresSayWhatIsWrong) {
    Start();
    const std::pair<const char*, const char*> cases[] = {
        {"dance", "no command 'dance'"},
        {"until tomorrow", "until scene"},
        {"wait", "missing"},
        {"wait -1", "not a length of time"},
        {"wait 1 2", "too many"},
        {"tap Ball", "not a target"},
        {"tap @Nobody", "nothing matches"},
        {"tap @Kite", "not on screen"},
        {"tap @Last", "not on screen"},
        {"up", "not down"},
        {"reach @Kite", "cannot be reached"},
        {"until scene Moon 0.1", "the scene is 'Room'"},
        {"expect gone @Kite", "Toys/Kite is there"},
        {"expect saved session_num 2", "session_num is '1'"},
        {"expect text Faded", "Good day"},
        {"expect label @Title Good", "shows 'Good day'"},
        {"expect sound pop", "the sounds were"},
        {"expect error boom", "no logged error"},
    };
    for (const auto& [command, error] : cases) EXPECT_THAT(ErrorOf(command), HasSubstr(error)) << command;

    // The order of the commands below matters: expecting the error also takes it off the list, so
    // expect no-errors passes right after it.
    Log::Error("boom");
    EXPECT_THAT(ErrorOf("expect no-errors"), HasSubstr("boom"));
    for (const char* command :
         {"expect error boom", "expect no-errors", "expect text Good day", "until count @*Ball 2"}) {
        EXPECT_EQ(ErrorOf(command), "") << command;
    }
}

TEST_F(DriverTest, ReachesAndTapsAsAPlayerWould) {
    Start();
    // Lets a drag on empty floor scroll the world, which is how Far Ball is brought into view;
    // Last lies in a scroll view of its own.
    Camera::Main()->Owner().AddComponent<FloorDrag>();
    for (const char* name : {"Far Ball", "Last"}) {
        const auto& counter = Object::Find(name)->AddComponent<ClickCounter>();
        EXPECT_EQ(ErrorOf(fmt::format("reach \"@{}\"", name)), "");
        // Reaching may drag but must not click the thing it was looking for; the one click comes
        // from the tap.
        EXPECT_EQ(counter.clicks, 0);
        EXPECT_EQ(ErrorOf(fmt::format("tap \"@{}\"", name)), "");
        EXPECT_EQ(counter.clicks, 1);
    }
    EXPECT_EQ(Ask("texts")["texts"], json({"Good day", "End"}));
}

TEST_F(DriverTest, AFingerAimsPastWhatStandsInFrontOfTheMiddle) {
    Start();
    Object& ball = *Object::Find("Red Ball");
    Object& bee = Object::Create("Bee");
    // Sits in front of the middle of the ball and covers only part of it. The middle therefore
    // hits the bee, and a tap on the ball has to find a point beside it.
    bee.SetPosition({2.5f, 1, -1});
    bee.AddComponent<CircleCollider2D>().SetRadius(0.2f);
    const auto& onBall = ball.AddComponent<ClickCounter>();
    const auto& onBee = bee.AddComponent<ClickCounter>();

    EXPECT_EQ(Ask("hit \"@Red Ball\"")["path"], "Bee");
    EXPECT_EQ(ErrorOf("tap \"@Red Ball\""), "");
    EXPECT_EQ(ErrorOf("tap @Bee"), "");
    EXPECT_EQ(onBall.clicks, 1);
    EXPECT_EQ(onBee.clicks, 1);
}

TEST_F(DriverTest, TheMonkeyRepeatsAndMindsTouchableThings) {
    const auto play = [&] {
        Start();
        const auto& counter = Object::Find("Red Ball")->AddComponent<ClickCounter>();
        EXPECT_EQ(Ask("monkey 60")["scenes"], json({"Room"}));
        // The count is copied and the position asked for while the game still runs; the reset
        // below destroys the counter that the reference points to.
        const std::pair outcome(counter.clicks, Ask("find @Last"));
        driver.reset();
        return outcome;
    };
    const auto first = play();
    EXPECT_GT(first.first, 5);
    // Compares the clicks and the full answer about Last, so the second run must touch the same
    // things and leave the list in the same place.
    EXPECT_EQ(play(), first);
}

TEST_F(DriverTest, TheMonkeyWalksBackByTouchesAndSaysWhereItIsStuck) {
    Start();
    const auto& hud = Object::Find("Hud")->Children();
    Object& cover = **std::ranges::find(hud, std::string_view("Cover"), &Object::Name);
    Object& close = *cover.Children().front();

    cover.SetActive(true);
    close.AddComponent<Closer>();
    // With 0 seconds of play the monkey has just the way back left to do: it must find the close
    // button and lift the cover by a touch.
    EXPECT_EQ(Ask("monkey 0")["scenes"], json({"Room"}));
    EXPECT_FALSE(cover.IsActive());

    cover.SetActive(true);
    // With the button off, nothing can lift the cover, so the monkey gives up after 60 seconds and
    // names what is in the way.
    close.SetActive(false);
    EXPECT_THAT(ErrorOf("monkey 0"),
                HasSubstr("after 0 touches and 60 s: stuck in Room, in the middle of the screen is "
                          "Hud/Cover, last touched nothing"));
    cover.SetActive(false);
    EXPECT_TRUE(Ask("monkey 0")["ok"]);
}

TEST_F(DriverTest, DrawsOnlyWhenAsked) {
    Start();
    Ask("resize 800x600");
    // Starting and resizing open no window; the pictures below are the first thing that needs
    // drawing.
    EXPECT_EQ(Window::Current(), nullptr);
    for (const char* command : {"shot all.png", "shot part.png @Shelf", "film film.png 0.5 6 @Shelf"}) {
        EXPECT_EQ(ErrorOf(command), "") << command;
    }
    const Image all = Image::ReadPng(folder.Path() / "all.png"), part = Image::ReadPng(folder.Path() / "part.png");
    EXPECT_EQ(all.Width(), 800);
    EXPECT_EQ(part.At(10, 10), (Pixel{255, 255, 255, 255}));
    EXPECT_LT(part.Width(), 300);
    // The film shows the same part several times side by side, so it is far wider than a single
    // picture of it.
    EXPECT_GT(Image::ReadPng(folder.Path() / "film.png").Width(), 2 * part.Width());
    EXPECT_GT(Ask("stats 0.1")["drawCalls"], 0);
}

TEST_F(DriverTest, StatsCountWhatIsSwitchedOffAmongAllObjects) {
    Start();
    const json before = Ask("stats 0.1");
    // The lost ball, and the cover with its close button, are off in the yard.
    EXPECT_EQ(before["allObjects"].get<int>() - before["objects"].get<int>(), 3);
    Object::Find("Kite")->SetActive(false);
    const json after = Ask("stats 0.1");
    // Switching Kite off takes one from the active objects and nothing from the total.
    EXPECT_EQ(after["objects"], before["objects"].get<int>() - 1);
    EXPECT_EQ(after["allObjects"], before["allObjects"]);
}

TEST_F(DriverTest, FixturesBecomeRealSavesAndTheClockOutlivesARestart) {
    // The value of Record contains " = " inside a string and runs on to a second line, and must
    // still be read as one entry.
    Write("base.save", "Coins = 5\nOld = 1\nRecord = {\"name\":\"a = b\",\n  \"list\":[1]}\n");
    // Later lines win over included ones: base brings Coins = 5 and Old = 1, then Old is removed
    // and Coins becomes 90.
    WriteSave(ReadSaveFixture(Write("rich.save", "# More.\ninclude base\nremove Old\nCoins = 90\n")), folder.Path());
    EXPECT_THROW(WriteSave({}, folder.Path()), std::runtime_error);
    // A fixture that includes itself must be refused, as following it would never end.
    EXPECT_THROW(ReadSaveFixture(Write("loop.save", "include loop")), std::runtime_error);
    Start();
    EXPECT_EQ(Ask("get Coins")["value"], "90");
    EXPECT_EQ(Ask("get Old")["value"], nullptr);
    EXPECT_EQ(sdk::SavedData::GetJSON("Record"), R"({"name":"a = b","list":[1]})");

    for (const char* command : {"wait 60", "skip -3600", "restart 120", "expect saved session_num 3"}) {
        EXPECT_EQ(ErrorOf(command), "") << command;
    }
    // From 14:00:00, waiting 60 seconds gives 14:01, skipping back an hour 13:01, and the restart
    // after 120 seconds 13:03.
    EXPECT_EQ(WallClock::Now().Format("HH:mm:ss"), "13:03:00");
}

TEST_F(DriverTest, AScriptIsSetUpByItsHeaderAndStopsAtItsFirstFailure) {
    Write("saves/rich.save", "Coins = 90");
    Write("web/config", "{}");
    const auto script = Write("story.play", R"(# A story.
# save: rich
# services: web
# set: config_url_1={services}/config
expect saved Coins 90
expect saved Coins 91
wait 1
)");
    // Needed here because Start is not called: the scenario makes its own driver.
    UseYard();
    std::ostringstream answers;
    EXPECT_THAT(Scenario::OfPlayTest(script).Run(answers), testing::Optional(HasSubstr("story.play:6")));
    EXPECT_EQ(answers.str(), "{\"ok\":true}\n{\"ok\":false,\"error\":\"Coins is '90'\"}\n");
}

}  // namespace

}  // namespace tests
