/*
 * Dresses puppets through their skin controllers and checks what each slot of the rig shows, what
 * is saved, and which sheets stay loaded. Most tests put on a look, dress the same kind again,
 * often after a restart, and compare pictures by name, so the saved record is the link between the
 * two puppets. The tests of the checks at the end work differently: they read a content file,
 * spoil one place in the text, write it as the test's own content and expect a ContentError that
 * names the problem. The source files themselves are only read.
 */
#include <fstream>

#include "engine/platform/Settings.h"
#include "engine/render/Renderer.h"
#include "game/creatures/animation/adult/AdultRigs.h"
#include "game/creatures/animation/adult/UnicornAnimations.h"
#include "game/frame/progress/PlayerDataManager.h"
#include "game/looks/LooksCheck.h"
#include "game/looks/catalogue/DressUpDatabase.h"
#include "game/looks/skins/MannequinSkinController.h"
#include "game/looks/skins/UnicornSkinController.h"
#include "game/ui/popups/PopupsManager.h"
#include "tests/support/GameTest.h"
#include "tests/support/Golden.h"
#include "tests/support/SourceTree.h"

namespace tests {
namespace {

using Kind = UnicornTypes;
using enum UnicornDressUpItem;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr Color RED{1, 0, 0, 1}, BLUE{0, 0, 1, 1};

class LooksTest : public GameTest {
protected:
    // The kind decides the body, and the body decides which template is loaded. SetSkinWithClothes
    // puts on the kind's saved outfit too, so dressing a kind a second time shows what has been
    // saved for it. Every call makes a new puppet and leaves the earlier ones in the scene.
    static UnicornSkinController& Dressed(UnicornTypes kind) {
        const auto body = BodyName(AnimalData::GetUnicornCategoryFromUnicornType(kind));
        auto& creature = Instantiate<UnicornSkinController>(Template::Load(fmt::format("creatures/puppets/{}", body)));
        creature.GetAnimations().Init();
        creature.SetSkinWithClothes(kind);
        return creature;
    }

    // Gives a copy, and a blank attachment for a slot that shows nothing. An empty picture name
    // therefore means an empty slot throughout these tests.
    static Attachment Shown(const Component& wearer, std::string_view slot) {
        Rig& rig = *wearer.GetComponent<Rig>();
        const Attachment* shown = rig.GetSkeleton().ShownAttachment(rig.Data().FindSlot(slot));
        return shown ? *shown : Attachment();
    }

    static std::string PictureIn(const Component& wearer, std::string_view slot) {
        return Shown(wearer, slot).pictureName;
    }
    // The result is dereferenced at once, so the item has to be in the catalogue.
    static const DressUpData& Item(UnicornDressUpItem item) { return *DressUpDatabase::Find(item); }
};

TEST_F(LooksTest, ALookIsSavedInItsFormatAndWornAfterARestart) {
    UnicornSkinController& creature = Dressed(Kind::TallEmo);
    creature.AddClothesToCurrentSkin(Item(Shirt_01), SaveLook::Yes);
    creature.AddClothesToCurrentSkin(Item(Necklace_01), SaveLook::Yes);
    creature.AddHairstyleToCurrentSkin(Hairstyle::Fire, SaveLook::Yes);
    creature.SetBodyPattern(BodyPatterns::Stars, RED, SaveLook::Yes);
    creature.SetBodyPattern(BodyPatterns::Default, {1, 0.5f, 0, 1}, SaveLook::Yes);
    // Worn but not saved: the glasses must be missing both from the record below and from the
    // puppet after the restart.
    creature.AddClothesToCurrentSkin(Item(Glasses_01), SaveLook::No);
    // Hair colour is saved apart from the outfit and does not appear in the record compared below.
    PlayerDataManager::SaveHairColorUnicorn(Kind::TallEmo, HairColor::Yellow);
    // Compared as text, because this is the form in which players' looks are stored. Items,
    // hairstyle and pattern are written as the numbers of their enum entries, so renumbering an
    // enum would change what existing records mean. Items stand in the order in which they were
    // put on, and only the colour of the second pattern call is left.
    EXPECT_EQ(SavedData::GetJSON("TallEmo_clothes_save"),
              R"({"items":[{"itemType":8,"item":31},{"itemType":4,"item":19}],"hairstyle":2,)"
              R"("patternInfo":{"pattern":7,"color":{"r":1.0,"g":0.5,"b":0.0,"a":1.0}}})");

    Restart();
    const UnicornSkinController& again = Dressed(Kind::TallEmo);
    EXPECT_EQ(PictureIn(again, "dressUp_shirts"), "creatures/clothes/Shirt_01@tall#dressUp_shirts");
    EXPECT_EQ(PictureIn(again, "dressUp_Glasses"), "");
    EXPECT_THAT(PictureIn(again, "mane"), HasSubstr("Fire"));
    EXPECT_EQ(Shown(again, "patternBody").color.g, 0.5f);
    // Yellow was saved, yet the clip named for orange plays: on the tall body that clip is what
    // makes the hair yellow, as a later test measures from the dye itself.
    EXPECT_EQ(again.GetComponent<Rig>()->GetTracks().Current(4).ClipName(), "hairColorOrange");
}

TEST_F(LooksTest, TheBaldKindsHaveNoHairOfTheirOwnButWearAHairstyle) {
    for (const Kind kind : {Kind::SmallSnowy, Kind::SmallRainbow}) {
        UnicornSkinController& creature = Dressed(kind);
        // These kinds must leave all four hair slots empty, the grey ones that carry the dye
        // included. A hairstyle then has to fill them although there is nothing of the kind's own
        // to replace.
        for (const char* hair : {"mane", "mane-grey", "fringe", "fringe-grey"})
            EXPECT_EQ(PictureIn(creature, hair), "") << EnumName(kind) << " " << hair;
        creature.AddHairstyleToCurrentSkin(Hairstyle::Holographic, SaveLook::No);
        EXPECT_THAT(PictureIn(creature, "mane"), HasSubstr("Holo")) << EnumName(kind);
        EXPECT_THAT(PictureIn(creature, "fringe-grey"), HasSubstr("Holo")) << EnumName(kind);
    }
}

TEST_F(LooksTest, OrangeHairLooksYellowOnlyOnTheTallBody) {
    const struct {
        Kind kind;
        HairColor color;
        bool yellow;
    } cases[] = {{Kind::SmallBlue, HairColor::Orange, false},
                 {Kind::TallEmo, HairColor::Yellow, true},
                 {Kind::DedozevBee, HairColor::Orange, false}};
    for (const auto& [kind, color, yellow] : cases) {
        PlayerDataManager::SaveHairColorUnicorn(kind, color);
        Rig& rig = *Dressed(kind).GetComponent<Rig>();
        // The dye comes from an animation track, so frames have to run before the slot has its
        // colour.
        RunFrames();
        const Color dye = rig.GetSkeleton().SlotColor(rig.Data().FindSlot("mane-grey"));
        // Yellow has nearly as much green as red; orange has about two thirds.
        EXPECT_EQ(dye.g / dye.r > 0.85f, yellow) << EnumName(kind) << ": " << dye.r << " " << dye.g << " " << dye.b;
        EXPECT_EQ(dye.a, 1) << EnumName(kind);
    }
}

// Both puppets show the same picture, so the colour has to belong to the attachment of each one
// and not to the picture. The third puppet is made after blue was set and must still come out red,
// from the record of its own kind.
TEST_F(LooksTest, TwoKindsInOnePatternKeepTheirOwnColours) {
    UnicornSkinController &first = Dressed(Kind::SmallBlue), &second = Dressed(Kind::SmallMint);
    first.SetBodyPattern(BodyPatterns::Tiger, RED, SaveLook::Yes);
    second.SetBodyPattern(BodyPatterns::Tiger, BLUE, SaveLook::Yes);
    RunFrames();
    EXPECT_EQ(PictureIn(first, "patternBody"), PictureIn(second, "patternBody"));
    EXPECT_EQ(Shown(first, "patternBody").color, RED);
    EXPECT_EQ(Shown(second, "patternBody").color, BLUE);
    EXPECT_EQ(Shown(Dressed(Kind::SmallBlue), "patternBody").color, RED);
}

TEST_F(LooksTest, OnlyKindsInUseKeepTheirPicturesLoaded) {
    NeedWindow();
    Make("{position: [0, 0, -10], components: [Camera]}");
    // Drawing comes before unloading, so that what the scene shows is in use when the unused is
    // dropped. What is still loaded afterwards is what the puppets need. The list follows the
    // order of AllKinds, not the order of dressing.
    const auto loadedKinds = [] {
        RunFrames(2);
        Renderer::Draw();
        Assets::UnloadUnused();
        std::vector<UnicornTypes> kinds = AllKinds();
        std::erase_if(kinds, [](auto kind) { return !Assets::IsLoaded("creatures/kinds@" + KindKey(kind)); });
        return kinds;
    };
    Dressed(Kind::SmallMint);
    Object& visitor = Dressed(Kind::TallEmo).Owner();
    EXPECT_THAT(loadedKinds(), ElementsAre(Kind::SmallMint, Kind::TallEmo));

    // Destroy leaves the object to the frames that loadedKinds runs before it counts.
    visitor.Destroy();
    EXPECT_THAT(loadedKinds(), ElementsAre(Kind::SmallMint));
    // Dressing a kind whose sheet has been unloaded has to bring the sheet back.
    Dressed(Kind::TallEmo);
    EXPECT_THAT(loadedKinds(), ElementsAre(Kind::SmallMint, Kind::TallEmo));
}

TEST_F(LooksTest, OnlyTheKindsOfTheSceneStayLoadedAcrossSceneChanges) {
    NeedWindow();
    // The sheets of the grown-ups, then of the eggs, that are loaded once the scene has been drawn.
    const auto loaded = [](std::optional<Scenes> scene = std::nullopt) {
        if (scene) LoadScene(*scene);
        RunSeconds(1);
        Renderer::Draw();
        Assets::UnloadUnused();
        std::vector<std::string> sheets;
        // All grown-ups are listed before any egg, so the expected lists have to keep that order
        // too.
        for (const std::string_view folder : {"creatures/kinds@", "creatures/babies/kinds@"}) {
            for (const UnicornTypes kind : AllKinds()) {
                if (Assets::IsLoaded(fmt::format("{}{}", folder, KindKey(kind))))
                    sheets.push_back(fmt::format("{}{}", folder, KindKey(kind)));
            }
        }
        return sheets;
    };
    // The saved number of a kind decides which sheet it needs: the three kinds at 3 come from the
    // grown-ups' folder, and DedozevAngel at 1 comes from the babies'. Several creatures of one
    // kind still need only one sheet.
    Enter(Scenes::Room, {{"SmallBlue", "3"},
                         {"SmallMint", "3"},
                         {"SmallMintNumber", "1"},
                         {"TallRainbow", "3"},
                         {"TallRainbowNumber", "2"},
                         {"DedozevAngel", "1"},
                         {"DedozevAngelNumber", "3"},
                         {"AnimalId", "4"},
                         {"GamesUnlocked", "1"},
                         {"BackstageVisited", "1"}});
    // Both rooms hold every creature.
    const std::vector<std::string> room = {"creatures/kinds@SmallBlue", "creatures/kinds@SmallMint",
                                           "creatures/kinds@TallRainbow", "creatures/babies/kinds@DedozevAngel"};
    EXPECT_EQ(loaded(), room);
    // The shop shows pictures, and its dancer waits, hidden, for a move to show.
    ASSERT_TRUE(PopupsManager::TryShowPopup(Popups::Shop));
    EXPECT_EQ(loaded(), room);
    // Unless a portal level says otherwise, the jumper is played by the first kind.
    EXPECT_THAT(loaded(Scenes::Jumper), ElementsAre("creatures/kinds@SmallBlue"));
    // Coming back from the jumper has to load the room's sheets again, and moving on to the arcade
    // must neither drop nor add any.
    EXPECT_EQ(loaded(Scenes::Room), room);
    EXPECT_EQ(loaded(Scenes::ArcadeRoom), room);
    EXPECT_THAT(loaded(Scenes::Jumper), ElementsAre("creatures/kinds@SmallBlue"));
}

TEST_F(LooksTest, PuppetsOfAKindShareItsLookAndRemovalKeepsTheRest) {
    UnicornSkinController& creature = Dressed(Kind::SmallPear);
    auto& portrait = Instantiate<UnicornSkinControllerUI>(Template::Load("creatures/puppets/portrait"));
    // The portrait is dressed before the clothes are added and never dressed again. It can only
    // show the glasses if puppets of one kind share one skin.
    portrait.SetSkinWithClothes(Kind::SmallPear);
    creature.AddClothesToCurrentSkin(Item(Glasses_01), SaveLook::Yes);
    creature.AddClothesToCurrentSkin(Item(Cloaks_01), SaveLook::Yes);
    creature.AddHairstyleToCurrentSkin(Hairstyle::School, SaveLook::Yes);
    EXPECT_NE(PictureIn(portrait, "dressUp_Glasses"), "");

    // Takes off one category from the slots given, and the cloak has to stay where it is.
    creature.RemoveCategoryClothesFromCurrentSkin(DressUpItemType::Glasses, std::array{ClothesSlot::dressUp_Glasses});
    EXPECT_EQ(PictureIn(creature, "dressUp_Glasses"), "");
    EXPECT_NE(PictureIn(creature, "dressUp_cloaks"), "");

    // The hair flag marks what is kept: the cloak goes and the saved items are emptied, while the
    // mane is still that of the hairstyle.
    creature.ResetSkin({.hair = true}, SaveLook::Yes);
    EXPECT_EQ(PictureIn(creature, "dressUp_cloaks"), "");
    EXPECT_THAT(PictureIn(creature, "mane"), HasSubstr("School"));
    EXPECT_TRUE(UnicornClothesSave::LoadSkinItems(Kind::SmallPear).items.empty());
}

// The puppet was dressed as SmallBlue but now shows SmallPear, without having put on SmallPear's
// clothes. Taking off a shoe that nobody wears must not write this bare look over SmallPear's
// record, which a fresh puppet then proves by its glasses.
TEST_F(LooksTest, RemovingWhatIsNotWornLosesNothing) {
    Dressed(Kind::SmallPear).AddClothesToCurrentSkin(Item(Glasses_01), SaveLook::Yes);
    UnicornSkinController& other = Dressed(Kind::SmallBlue);
    other.SetSkinWithPupils(Kind::SmallPear);
    other.RemoveCategoryClothesFromCurrentSkin(DressUpItemType::Shoe, {});
    EXPECT_NE(PictureIn(Dressed(Kind::SmallPear), "dressUp_Glasses"), "");
}

TEST_F(LooksTest, AResetConcernsTheKindThatIsShown) {
    UnicornSkinController& creature = Dressed(Kind::SmallBlue);
    creature.AddClothesToCurrentSkin(Item(Glasses_01), SaveLook::Yes);
    creature.SetSkinWithPupils(Kind::SmallPear);
    // The reset meets SmallPear, the kind on show, and not SmallBlue, which the puppet was first
    // dressed as. SmallBlue's glasses have to survive.
    creature.ResetSkin({}, SaveLook::Yes);
    EXPECT_THAT(Dressed(Kind::SmallBlue).GetDressUpItems(), ElementsAre(Glasses_01));
}

// The record holds one unlocked item, one locked, one of the season and one number that the
// catalogue does not know. At Christmas the glasses and the hat are worn. Out of season only the
// glasses are left, and the stored record has then lost the other items as well, while the
// hairstyle is kept throughout.
TEST_F(LooksTest, WhatIsLockedOrOutOfSeasonLeavesTheOutfitButTheHairstyleStays) {
    SkinSaveClothes record;
    record.hairstyle = Hairstyle::Edgy;
    record.AddItem(DressUpItemType::Glasses, Glasses_02);
    record.AddItem(DressUpItemType::Cloak, Cloaks_04);
    record.AddItem(DressUpItemType::Hat, Hat_Christmas_01);
    // NOLINTNEXTLINE(clang-analyzer-optin.core.EnumCastOutOfRange): an item that a later version may save
    record.AddItem(DressUpItemType::Shirt, static_cast<UnicornDressUpItem>(500));
    UnicornClothesSave::SaveSkinItems(Kind::SmallBlue, record);
    DressUpDatabase::SaveUnlockedItems(DressUpCategoryType::Glasses, {"Glasses_02"});
    // Unlocked items are stored by name within their category, unlike the outfit, which stores
    // numbers.
    EXPECT_EQ(SavedData::GetJSON("Glasses_category_items_unlocked"), R"({"unlockButtonsItemNames":["Glasses_02"]})");

    Restart();
    Settings::Override("event_theme=Christmas");
    EXPECT_THAT(Dressed(Kind::SmallBlue).GetDressUpItems(), ElementsAre(Glasses_02, Hat_Christmas_01));

    // The theme is not set again after this restart, so the Christmas hat is now out of season.
    Restart();
    EXPECT_EQ(Dressed(Kind::SmallBlue).GetHairstyle(), Hairstyle::Edgy);
    EXPECT_THAT(UnicornClothesSave::LoadSkinItems(Kind::SmallBlue).GetItems(), ElementsAre(Glasses_02));
}

TEST_F(LooksTest, AnAdLockIsOpenOnlyWhileThereAreNoAds) {
    // The last argument of the calls below says whether the game is free of ads; nothing has been
    // saved as unlocked, so it alone decides.
    const LockableDressUp cap{.itemName = "Cap", .lockType = DressUpLockType::Ads};
    EXPECT_TRUE(DressUpDatabase::IsUnlocked(DressUpCategoryType::Hat, cap, true));
    EXPECT_FALSE(DressUpDatabase::IsUnlocked(DressUpCategoryType::Hat, cap, false));
}

TEST_F(LooksTest, AnUnreadableRecordGivesTheDefaultLook) {
    // The texts are a record cut short, a list instead of an object, a field of the wrong type and
    // a hairstyle out of range. In the third, hairstyle 2 would be readable by itself, yet the
    // default has to come out: a record is taken whole or not at all.
    for (const char* text : {"{\"items\":[", "[]", R"({"items":7,"hairstyle":2})", R"({"hairstyle":99})"}) {
        Restart();
        SavedData::SetJSON("SmallBlue_clothes_save", text);
        UnicornSkinController& creature = Dressed(Kind::SmallBlue);
        EXPECT_EQ(creature.GetHairstyle(), Hairstyle::Default) << text;
        EXPECT_THAT(PictureIn(creature, "mane"), HasSubstr("SmallBlue")) << text;
    }
}

TEST_F(LooksTest, AnIrisFindsItsSlotAndABadPieceSpoilsNoOther) {
    DressUpData eyes;
    // The piece that cannot be found comes first, so the star is put on only if the loop carries
    // on after the error. The enum spells its entries "eyeIrise" while the rig's slot is
    // "eyeIrisLeft", so the entry's name cannot be used for the slot as it is.
    eyes.clothes = {{"effects/nothing#here", ClothesSlot::eyeIriseRight, ClothesSlot::eyeIriseRight, {}},
                    {"effects/effects#star", ClothesSlot::eyeIriseLeft, ClothesSlot::eyeIriseLeft, {}}};
    UnicornSkinController& creature = Dressed(Kind::DedozevBee);
    creature.AddClothesToCurrentSkin(eyes, SaveLook::No);
    EXPECT_EQ(PictureIn(creature, "eyeIrisLeft"), "effects/effects#star");
    EXPECT_THAT(TakeErrors(), ElementsAre("Clothes sprite not found: effects/nothing#here"));
}

TEST_F(LooksTest, TheMannequinWearsOneItemAtATime) {
    auto& mannequin = Instantiate<MannequinSkinController>(Template::Load("creatures/puppets/mannequin"));
    mannequin.SetMannequinSkin(Item(Glasses_01));
    // A second item replaces the first instead of joining it. Both are set with no frames between,
    // so the change does not depend on the first having been drawn.
    mannequin.SetMannequinSkin(Item(Cloaks_04));
    RunFrames();
    EXPECT_EQ(PictureIn(mannequin, "dressUp_Glasses"), "");
    EXPECT_THAT(PictureIn(mannequin, "dressUp_cloaks"), HasSubstr("Cloaks_04@tall"));
}

TEST_F(LooksTest, TheCheckNoticesABodyWithoutItsSkins) {
    EXPECT_NO_THROW(CheckLooksOf(UnicornCategory::Small));
    // Makes the tall rig a mere copy of the small one: it loads, but has none of the skins named
    // for the tall body. The small body is checked first, to show that the check passes on the
    // content as it is.
    WriteContent("creatures/rigs/tall.rig.yaml", "base: creatures/rigs/small");
    EXPECT_THAT([] { CheckLooksOf(UnicornCategory::Tall); },
                testing::ThrowsMessage<ContentError>(HasSubstr("no skin 'tallSkins/")));
}

TEST_F(LooksTest, TheCheckNoticesAKindsHairThatAHairstyleWouldLeave) {
    std::ifstream file(SourceDir() / "content/creatures/rigs/small.rig.yaml");
    std::string rig{std::istreambuf_iterator<char>(file), {}};
    const std::string blue = "creatures/kinds@SmallBlue";
    // Turns the kind's single sheet into a list of that sheet and one more piece, a bow on the
    // tail. A hairstyle that does not fill the bow would leave the kind's own showing among its
    // hair.
    rig.replace(rig.find(blue), blue.size(), "[" + blue + R"(, {tailTrim.bow: "effects/effects#star"}])");
    WriteContent("creatures/rigs/small.rig.yaml", rig);
    EXPECT_THAT([] { CheckLooksOf(UnicornCategory::Small); },
                testing::ThrowsMessage<ContentError>(HasSubstr("leaves 'bow' of the slot 'tailTrim' to the kind")));
}

TEST_F(LooksTest, TheCheckWantsWhatIsNeverSavedAsUnlockedToBeUnlocked) {
    EXPECT_NO_THROW(CheckCatalogue());
    std::ifstream file(SourceDir() / "content/looks/catalogue.data.yaml");
    const std::string catalogue{std::istreambuf_iterator<char>(file), {}};
    // Each text ends inside the braces of its entry, so that the lock is added as one more field:
    // "Fire: {sheet: creatures/hairstyles@StyleSmallFire, lockType: Ads". The place is found by
    // searching, so these texts have to match the catalogue word for word.
    for (const std::string entry : {"Fire: {sheet: creatures/hairstyles@StyleSmallFire",
                                    "Horns_Christmas: {category: ChristmasHorns", "Necklace_Star: {<<: *necklace"}) {
        // A fresh copy in each round, so that one entry at a time is locked and the error can only
        // come from that one.
        std::string locked = catalogue;
        locked.insert(locked.find(entry) + entry.size(), ", lockType: Ads");
        // The catalogue has already been checked in its true form, so the game starts anew before
        // the changed text is written and checked.
        Restart();
        WriteContent("looks/catalogue.data.yaml", locked);
        EXPECT_THAT(CheckCatalogue, testing::ThrowsMessage<ContentError>(HasSubstr("must be unlocked"))) << entry;
    }
}

TEST_F(LooksTest, TheCheckWantsEveryItemInPicturesOfItsOwn) {
    std::ifstream file(SourceDir() / "content/looks/catalogue.data.yaml");
    std::string catalogue{std::istreambuf_iterator<char>(file), {}};
    const std::string sheet = "sheet: creatures/clothes/Cloaks_04";
    // Only the sheet is changed, and the fourth cloak keeps its name and its other fields. The two
    // cloaks then look alike, and that is what the check has to report, naming both.
    catalogue.replace(catalogue.find(sheet), sheet.size(), "sheet: creatures/clothes/Cloaks_01");
    WriteContent("looks/catalogue.data.yaml", catalogue);
    EXPECT_THAT(CheckCatalogue,
                testing::ThrowsMessage<ContentError>(HasSubstr("Cloaks_01 and Cloaks_04 share the picture")));
}

TEST_F(LooksTest, TheCheckWantsEachOfTheFairysDressesWhole) {
    std::ifstream file(SourceDir() / "content/looks/catalogue.data.yaml");
    std::string catalogue{std::istreambuf_iterator<char>(file), {}};
    const std::string holo = "Dress_Holo: {<<: *dress,";
    // In a YAML merge, a key written in the entry itself wins over the same key from the merged
    // one. These two slots therefore replace the whole map taken from *dress instead of adding to
    // it, and dressL_Wide is left without a picture.
    catalogue.insert(catalogue.find(holo) + holo.size(), " slots: {dressSlim: dressSlim, dressWide: dressWide},");
    WriteContent("looks/catalogue.data.yaml", catalogue);
    EXPECT_THAT(CheckCatalogue,
                testing::ThrowsMessage<ContentError>(HasSubstr("Dress_Holo leaves the slot dressL_Wide empty")));
}

TEST_F(LooksTest, TheCheckKeepsThePlacesOfTheLooksFreeAndShown) {
    const std::string blue = "creatures/kinds@SmallBlue";
    const struct {
        const char* file;
        std::string from, to;
        const char* problem;
    } cases[] = {
        {"small", blue, "[" + blue + R"(, {patternBody.tiger: "effects/effects#star"}])", "fills 'patternBody'"},
        {"small", blue, "[" + blue + R"(, {dressUp_Glasses.dressUp_Glasses: "effects/effects#star"}])",
         "fills 'dressUp_Glasses'"},
        {"adult", "dressUp_Glasses: face", "dressUp_Glasses: {bone: face, show: none}",
         "'dressUp_Glasses' of 'creatures/rigs/small' must show 'dressUp_Glasses'"},
        {"adult", "patternBody: body", "patternBody: {bone: body, show: none}",
         "'patternBody' of 'creatures/rigs/small' must show"},
    };
    // The last two cases change the adult rig, though the small body is checked and named in the
    // error: what the shared rig says has to reach the bodies built on it.
    for (const auto& [file, from, to, problem] : cases) {
        const std::string name = fmt::format("creatures/rigs/{}.rig.yaml", file);
        std::ifstream source(SourceDir() / "content" / name);
        std::string rig{std::istreambuf_iterator<char>(source), {}};
        // Only the first place where the text occurs is changed, so that has to be the one that
        // counts for the small body.
        rig.replace(rig.find(from), from.size(), to);
        // Starting anew keeps one round's spoiled rig from staying loaded into the next, where the
        // error would then be the wrong one.
        Restart();
        WriteContent(name, rig);
        EXPECT_THAT([] { CheckLooksOf(UnicornCategory::Small); },
                    testing::ThrowsMessage<ContentError>(HasSubstr(problem)))
            << to;
    }
}

}  // namespace
}  // namespace tests
