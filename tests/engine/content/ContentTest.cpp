/*
 * Tests how content files become objects, scenes and records, on a small content folder that the
 * fixture writes for each test. `Bell`, `Witness` and the shared `Probe` are the components that
 * content may name; the latter two write to one diary, which shows the order of events. `Record`
 * and `Shelf` are plain data for the JSON tests and for the errors of the content check. Scene
 * loads take effect in a frame, so tests run frames before they look at the result.
 */
#include "engine/content/Actions.h"
#include "engine/content/ContentCheck.h"
#include "engine/content/Json.h"
#include "engine/content/SceneManager.h"
#include "engine/core/Tags.h"
#include "engine/core/Time.h"
#include "tests/engine/core/Probe.h"
#include "tests/support/AppTest.h"

namespace tests {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Defined through Boost so that the names can be listed: content gives them as words, and an error
// names the choices. JSON holds the number.
BOOST_DEFINE_ENUM_CLASS(Mood, Calm, Merry)

struct Record {
    // The order of the calls is also the order of the keys in written JSON.
    void Describe(Fields& fields) {
        fields.Required("name", name);
        fields.Optional("mood", mood);
        fields.Optional("at", at);
        fields.Optional("scores", scores);
    }

    std::string name;
    Mood mood = Mood::Calm;
    Vec2 at;
    std::vector<int> scores;
};

// A record within a record and a list of them, to show how nested values read when absent. The
// width has a default other than zero, which must survive.
struct Shelf {
    void Describe(Fields& fields) {
        fields.Optional("top", top);
        fields.Optional("rows", rows);
        fields.Optional("width", width);
    }

    Record top;
    std::vector<Record> rows;
    float width = 2;
};

struct Bell : Component {
    void Describe(Fields& fields) override {
        fields.Optional("clapper", clapper);
        fields.Optional("pitch", pitch);
        // Content and error messages use the key "owner", whatever the member is called.
        fields.Optional("owner", record);
        fields.Optional("onRing", onRing);
        // Takes its argument from content, as in `.Tune(9)`.
        fields.MethodWith<int>("Tune", [this](int to) { pitch = to; });
    }

    // Runs for the content check too, which reports the text after the component's name.
    void Validate() override {
        if (pitch < 0) throw ContentError("the pitch is too low");
    }

    Handle<Object> clapper;
    int pitch = 0;
    Asset<Record> record;
    Actions onRing;
};

/// Notes where it stands when it is created.
struct Witness : Component {
    // Writes to the same diary as `Probe`, so the place of its note among the others shows what
    // was already set at creation.
    void OnCreated() override {
        Global<Probe::Diary>().push_back(fmt::format("{} at {} in {}", Owner().Name(), Owner().Position().x,
                                                     Owner().Parent() ? Owner().Parent()->Name() : "nothing"));
    }
};

// Never ends by itself; it stops only when whatever owns it does. It counts after the wait, so
// only full tenths of real time are counted.
Task CountRealTenths(int* counted) {
    while (true) {
        co_await RealSeconds(0.1f);
        ++*counted;
    }
}

class ContentTest : public AppTest {
protected:
    ContentTest() {
        // Content can name a component only once its type is known here.
        ContentTypes::AddComponents<Bell, Probe, Witness>();
        WriteContent("paths.yaml", "\"Bells/\": bells/");
        // Indexes follow this order: First is 0, Gap is 1 and Second is 2. Gap has no file, for
        // the test of a scene that is not there.
        WriteContent("scenes.yaml", "{First: first, Gap: , Second: second}");
        WriteContent("first.scene.yaml", "objects: [{name: A, components: [Probe]}, {name: Kept}]");
        WriteContent("second.scene.yaml", "objects: [{name: B, components: [Probe]}]");
        // The parameters have defaults that a user of the template may replace. A leading dot in
        // `onRing` means a method on the bell itself, while `Clapper` is looked up among the
        // template's own parts.
        WriteContent("bells/bell.template.yaml", R"(
            params: {pitch: 1, metal: brass}
            name: "${metal} bell"
            components: {Bell: {clapper: Clapper, pitch: $pitch, onRing: [.Tune(9), Clapper.SetActive(false)]}}
            children: [{name: Clapper}, {name: Rope}])");
        Content::SetRoot(temporaryFolder / "content");
    }
};

TEST_F(ContentTest, NestedTemplatesTakeParametersOverridesAndTheirOwnParts) {
    // `with` and `overrides` hold for both bells, and each entry under `each` adds its own. The
    // first bell changes only the metal and keeps pitch 2; the second sets the component's pitch
    // directly, which wins over the parameter.
    const Object& tower = Make(R"(
        children:
          - template: Bells/bell
            with: {pitch: 2}
            overrides: {Clapper: {position: [0, -1]}}
            each: [{with: {metal: tin}}, {components: {Bell: {pitch: 3}}, without: Rope}])");
    const auto bells = tower.GetComponentsInChildren<Bell>();
    ASSERT_EQ(bells.size(), 2);
    EXPECT_EQ(tower.Child(0).Name(), "tin bell");
    EXPECT_TRUE(bells[0]->pitch == 2 && bells[1]->pitch == 3);
    // Each bell must point to the clapper of its own copy and not to the first one made.
    EXPECT_EQ(bells[1]->clapper, &tower.Child(1).Child(0));
    EXPECT_EQ(bells[1]->clapper->Position().y, -1);
    // Without the rope only the clapper is left.
    EXPECT_EQ(tower.Child(1).ChildCount(), 1);
}

TEST_F(ContentTest, AKeptFileIsTheOneThatReadingItGives) {
    const auto nameIn = [](const ContentFolder& folder, std::string_view file) {
        return folder.ReadKept(file).At("name").AsText();
    };
    // A copy made before an overlay, such as the one that reads the next scene, keeps to the layers it had.
    WriteContent("loud/bells/bell.template.yaml", "name: Loud");
    ContentFolder folder(temporaryFolder / "content");
    // Copied between the first layer and the overlay, so the two folders must give different files
    // for one name.
    const ContentFolder before = folder;
    folder.AddOverlay(temporaryFolder / "content" / "loud");
    EXPECT_EQ(nameIn(before, "Bells/bell.template.yaml"), "${metal} bell");
    EXPECT_EQ(nameIn(folder, "Bells/bell.template.yaml"), "Loud");

    // A name is resolved once, even where the folder it leads to starts as another alias does.
    WriteContent("chain/paths.yaml", R"({"Toys/": room/toys/, "room/": house/})");
    WriteContent("chain/room/toys/ball.template.yaml", "name: Ball");
    // "Toys/" leads to room/toys/. Resolving that result again would turn "room/" into house/,
    // where there is no ball.
    EXPECT_EQ(nameIn(ContentFolder(temporaryFolder / "content" / "chain"), "Toys/ball.template.yaml"), "Ball");
}

TEST_F(ContentTest, ACloneHasThePresentValuesAndRefersToItself) {
    auto& original = Instantiate<Bell>(Template::Load("Bells/bell"), Vec3(1, 2, 3));
    // Differs from the template's 1, so a clone built afresh from the template would be noticed.
    original.pitch = 5;
    auto& copy = Clone(original.Owner()).RequireComponent<Bell>();
    EXPECT_EQ(copy.pitch, 5);
    EXPECT_EQ(copy.Owner().Position(), Vec3(1, 2, 3));
    // Tunes the bell to 9 and switches its clapper off. Both must reach the copy's own parts and
    // leave the original alone.
    copy.onRing.Invoke();
    EXPECT_TRUE(copy.pitch == 9 && !copy.clapper->IsActive());
    EXPECT_TRUE(original.pitch == 5 && original.clapper->IsActive());
}

TEST_F(ContentTest, AnInstanceIsPlacedBeforeItIsCreatedAndStartsBeforeItsFirstTick) {
    WriteContent("bells/spot.template.yaml", "{name: Spot, position: [7, 0], components: [Witness, Probe]}");
    Object& shelf = Object::Create("Shelf");
    shelf.SetPosition(Vec3(10, 0, 0));
    // The shelf stands at 10, yet the note says 1: the place given is in the world and not
    // relative to the parent.
    Probe& placed = Instantiate<Probe>(Template::Load("Bells/spot"), Vec3(1, 2, 3), &shelf);
    // With no place given, the template's own position of 7 applies.
    Probe& plain = Instantiate<Probe>(Template::Load("Bells/spot"));
    // Both objects are created and activated within `Instantiate`, and the witness notes come
    // first because it is listed first.
    EXPECT_THAT(Probe::TakeDiary(), ElementsAre("Spot at 1 in Shelf", "Spot:created", "Spot:activated",
                                                "Spot at 7 in nothing", "Spot:created", "Spot:activated"));
    EXPECT_FALSE(placed.HasStarted() || plain.HasStarted());

    placed.react = [&](std::string_view what) {
        // Checked at the very moment of starting, as the count after the frame could not tell
        // which came first.
        if (what == "started") EXPECT_EQ(placed.ticks, 0);
    };
    RunFrames();
    EXPECT_THAT(Probe::TakeDiary(), ElementsAre("Spot:started", "Spot:started"));
    EXPECT_EQ(placed.ticks, 1);
}

TEST_F(ContentTest, OnlyKeptRootsAndFreeTasksOutliveALoad) {
    SceneManager::Load(0);
    RunFrames();
    Object& a = *Object::Find("A");
    // Still a child when the scene ends, so it goes with its parent in spite of the call.
    Object::Create("Kept while a child", &a).KeepAcrossScenes();
    Object& detached = Object::Create("Detached", &a);
    // Called while it is a child too, but it is a root by the time of the load, and that is what
    // counts.
    detached.KeepAcrossScenes();
    detached.SetParent(nullptr);
    int free = 0;
    int owned = 0;
    Tasks::Start(CountRealTenths(&free));
    // Started through a component, this task ends with it, while the one above belongs to nothing.
    a.GetComponent<Probe>()->Start(CountRealTenths(&owned));

    SceneManager::Load(2);
    RunSeconds(1);
    EXPECT_TRUE(Object::Find("Detached") && !Object::Find("Kept while a child"));
    // The old scene is gone before the first tenth is over.
    EXPECT_EQ(owned, 0);
    EXPECT_EQ(free, 10);
}

TEST_F(ContentTest, AnObjectMayCarrySeveralTagsAndIsFoundByAnyOfThemWhileActive) {
    WriteContent("bells/tagged.template.yaml", "{tags: [Toy, Bell], children: [{name: Inner, tags: [Bottom]}]}");
    // The outer name replaces the template's, but the tags still come from the template.
    Object& bell = Make("{name: Outer, template: Bells/tagged}");
    Make("{name: Creature, tags: [Unicorn, Animal]}");
    EXPECT_THAT(bell.Tags(), ElementsAre("Toy", "Bell"));
    Object& copy = Clone(bell);
    EXPECT_THAT(copy.Child(0).Tags(), ElementsAre("Bottom"));
    // Removed at once, or the searches below might find the copy.
    copy.DestroyNow();
    const std::pair<std::string_view, const char*> finds[] = {
        {"Bell", "Outer"}, {"Bottom", "Inner"}, {"Unicorn", "Creature"}, {"Animal", "Creature"}};
    for (const auto& [tag, name] : finds) EXPECT_EQ(FindWithTag(tag)->Name(), name) << tag;
    // The inner part and the creature are switched off but still exist, so the searches must pass
    // over inactive objects.
    for (Object* object : {&bell.Child(0), Object::Find("Creature")}) object->SetActive(false);
    EXPECT_EQ(FindWithTag("Bottom"), nullptr);
    EXPECT_EQ(FindWithTag("Animal"), nullptr);
}

TEST_F(ContentTest, TheCheckNamesFileAndLine) {
    // The fixture's own files pass, so what is found below comes from the bad file alone.
    ASSERT_THAT(CheckContent(), testing::IsEmpty());
    const std::pair<const char*, const char*> cases[] = {
        {"name: Again", "duplicate key 'name'"},
        {"colour: red", "unknown key 'colour'"},
        {"position: [1, x]", "expected a number"},
        {"components: [Gong]", "there is no component Gong"},
        {"components: {Bell: {pich: 1}}", "unknown key 'pich'"},
        {"components: {Bell: {pitch: -1}}", "Bell: the pitch is too low"},
        {"components: {Bell: {clapper: Tongue}}", "there is no object 'Tongue'"},
        {"components: {Bell: {onRing: .Shatter}}", "nothing on 'Bad' offers the method Shatter"},
        {"components: {Bell: {owner: nobody}}", "owner: there is no content file nobody.data.yaml"},
        {"components: {Bell: {owner: {mood: Calm}}}", "'name' is missing"},
        {"components: {Bell: {owner: {name: A, mood: Cross}}}", "expected one of Calm, Merry"},
        {"template: bad", "bad is nested in itself"},
    };
    for (const auto& [line, problem] : cases) {
        WriteContent("bad.template.yaml", std::string("name: Bad\n") + line);
        // Drops what the last round read, so that the changed file is read again.
        Assets::UnloadUnused();
        // Exactly one problem is expected: a mistake must not set off further messages.
        EXPECT_THAT(CheckContent(), ElementsAre(HasSubstr(std::string("content/bad.template.yaml:2: ") + problem)));
    }
    // The check may build objects to try them, but must leave none behind.
    EXPECT_TRUE(Object::Roots().empty());
    // Refused although the path would lead to a file that exists.
    EXPECT_FALSE(Content::Exists("bells/../scenes.yaml"));
}

TEST_F(ContentTest, TheOldSceneEndsWhileStillActiveAndBeforeTheNewBegins) {
    SceneManager::Load(0);
    RunFrames();
    Object::Find("Kept")->KeepAcrossScenes();
    std::string activeAtEnd;
    // Overwritten at each event of the old scene's probe, so it ends with the scene that was
    // active at the last one, its destruction.
    Object::FindComponent<Probe>()->react = [&](std::string_view) { activeAtEnd = SceneManager::Active().name; };
    // Empties the diary of the first load's entries.
    Probe::TakeDiary();

    // Fails with an error and leaves the first scene in place, which the diary below confirms.
    SceneManager::Load("Gap");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no scene Gap")));
    SceneManager::LoadInBackground(2, false);
    RunSeconds(1);
    // Loading is done but activation is held back, and progress waits at 0.9 until it is allowed.
    EXPECT_EQ(SceneManager::Progress(), 0.9f);
    SceneManager::AllowActivation();
    RunFrames();
    // The old probe is finished before the new one is created.
    EXPECT_THAT(Probe::TakeDiary(),
                ElementsAre("A:deactivated", "A:destroyed", "B:created", "B:activated", "B:started"));
    EXPECT_EQ(activeAtEnd, "First");
    EXPECT_TRUE(Object::Find("Kept"));
}

TEST_F(ContentTest, EveryLoadBuildsTheSceneAfreshAndIsAnnounced) {
    std::vector<std::string> heard;
    const Subscription changed =
        SceneManager::OnActiveSceneChanged().Subscribe([&](const SceneInfo& from, const SceneInfo& to) {
            heard.push_back(fmt::format("{}>{}", from.index, to.name));
        });
    const Subscription loaded =
        SceneManager::OnSceneLoaded().Subscribe([&](const SceneInfo& scene) { heard.push_back(scene.name); });
    SceneManager::Load(0);
    // -1 stands for no scene yet.
    EXPECT_EQ(SceneManager::Active().index, -1) << "a load waits for the frame";
    RunFrames();
    // Marks the object in two ways, so that a scene that was kept or reused would show.
    Object::Find("A")->SetLocalPosition(Vec3(5));
    Object::Find("A")->SetName("Moved");
    Time::SetScale(0.5f);

    // The scene that is already active, named this time instead of numbered; it must still be
    // built anew.
    SceneManager::Load("First");
    RunFrames();
    ASSERT_TRUE(Object::Find("A"));
    EXPECT_EQ(Object::Find("A")->Position(), Vec3(0));
    EXPECT_FALSE(Object::Find("Moved"));
    // The change is announced before the load, and loading the same scene again counts as a
    // change.
    EXPECT_THAT(heard, ElementsAre("-1>First", "First", "0>First", "First"));
    EXPECT_EQ(SceneManager::Active().index, 0);
    // The time scale belongs to no scene, so a load leaves it as it was.
    EXPECT_EQ(Time::Scale(), 0.5f);
}

TEST_F(ContentTest, RecordsKeepTheirJsonFormAndForgiveStrangers) {
    // Holds an escaped quote and line break, a letter beyond ASCII, an enum as its number and
    // floats in short form. Writing must give back exactly this text.
    const std::string text = R"({"name":"12 \"é\"\n","mood":1,"at":{"x":1.0,"y":0.1},"scores":[3,4]})";
    EXPECT_EQ(Json::Write(Json::Read<Record>(text).value()), text);
    // The unknown key is skipped, null leaves the list empty, and the missing name is no error
    // here, although content files require it.
    EXPECT_EQ(Json::Write(Json::Read<Record>(R"({"age":7,"scores":null})").value()), Json::Write(Record()));
    for (const char* broken : {"", "{", "[1]", R"({"scores":"many"})"})
        EXPECT_FALSE(Json::Read<Record>(broken)) << broken;
    // Nesting this deep must be refused as broken text and not exhaust the stack.
    EXPECT_FALSE(Json::Read<Record>(std::string(100'000, '[')));
}

TEST_F(ContentTest, AbsentOrNullRecordsAndListsReadAsEmpty) {
    const std::string empty =
        R"({"top":{"name":"","mood":0,"at":{"x":0.0,"y":0.0},"scores":[]},"rows":[],"width":2.0})";
    // Absent, null and empty values must all read alike. In the last text the inner "top" belongs
    // to an unknown key and must be skipped along with it.
    for (const char* text : {"{}", R"({"top":null,"rows":null})", R"({"top":{},"rows":[],"shelf":{"top":1}})"}) {
        const std::optional<Shelf> read = Json::Read<Shelf>(text);
        ASSERT_TRUE(read) << text;
        EXPECT_EQ(Json::Write(*read), empty) << text;
    }
}

}  // namespace
}  // namespace tests
