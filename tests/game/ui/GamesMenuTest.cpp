/*
 * Checks how grown animals open features and how the games menu shows the result: marks on new
 * games, the page it opens on, the signs on locked entries and the scene behind a game. Progress
 * is set through PlayerDataManager or saved values, and the popup or the unlock manager is then
 * asked what follows from it. Tests that need progress from the start set it before MakeMenu,
 * since the menu is built from that state.
 */
#include "game/economy/UnlockConditionsManager.h"
#include "game/frame/progress/PlayerDataManager.h"
#include "game/frame/progress/TempDataManager.h"
#include "game/ui/games/GamesPopup.h"
#include "game/ui/popups/PopupsManager.h"
#include "tests/game/ui/WidgetTest.h"

namespace tests {
namespace {

using testing::ElementsAre;

class GamesMenu : public WidgetTest {
protected:
    // The condition is pasted into the YAML as an override of the Jumper entry, so it has to be
    // the name of an UnlockCondition. The popup is reached through PopupsManager, which the
    // template has to fill first.
    static GamesPopup& MakeMenu(const std::string& jumperCondition = "Jumper") {
        Make(
            "{template: ui/popups, children: [{template: ui/games/menu, overrides: {Jumper: {components: {GameButton: "
            "{unlockCondition: " +
            jumperCondition + "}}}}}]}");
        return *PopupsManager::Games();
    }

    static void Open() {
        PopupsManager::ShowPopup(Popups::Games);
        RunSeconds(0.6);
    }

    static void GrowUp(UnicornTypes kind) { PlayerDataManager::SetAnimalLifeType(kind, AnimalLifeTypes::Adult); }
    static bool IsMarked() { return On<GameButton>("Jumper").IsNotified(); }
};

TEST_F(GamesMenu, FeaturesOpenOnceEachAndOnlyForAdults) {
    std::vector<UnlockCondition> opened;
    // The lambda writes to opened, which is declared earlier and therefore outlives the
    // subscription.
    const Subscription listening = UnlockConditionsManager::OnConditionChanged().Subscribe(
        [&](UnlockCondition condition, bool) { opened.push_back(condition); });
    PlayerDataManager::SetAnimalLifeType(UnicornTypes::TallLocks, AnimalLifeTypes::Newborn);
    UnlockConditionsManager::UpdateAllConditionStates();
    EXPECT_THAT(opened, ElementsAre());

    GrowUp(UnicornTypes::TallLocks);
    EXPECT_EQ(UnlockConditionsManager::UnlockedMinigamesCount(), 1) << "questions do not wait for an update";
    UnlockConditionsManager::UpdateAllConditionStates();
    // The repeated update must report nothing new; otherwise the list below would hold the two
    // conditions twice.
    UnlockConditionsManager::UpdateAllConditionStates();
    EXPECT_THAT(opened, ElementsAre(UnlockCondition::HairColoring, UnlockCondition::Jumper));
}

TEST_F(GamesMenu, ANewGameIsMarkedWhileTheMenuIsClosedAndUntilItsFirstTap) {
    // With this value saved, the menu starts without a notified game, so the mark found later
    // comes from Jumper's opening.
    Save({{"notif_FairyGirl", "1"}});
    GamesPopup& menu = MakeMenu();
    EXPECT_FALSE(menu.TryGetNotifiedGame());
    GrowUp(UnicornTypes::SmallBlue);
    menu.UnlockConditionChanged(UnlockCondition::Jumper, true);
    EXPECT_TRUE(menu.TryGetNotifiedGame());

    menu.SetTuneOnMinigame(GamesList::Jumper);
    Open();
    // The first tap clears the mark, saves 1 under the game's key and records the game as played.
    Tap("Card");
    EXPECT_FALSE(IsMarked());
    EXPECT_EQ(SavedData::GetInt("notif_Jumper"), 1);
    EXPECT_TRUE(PlayerDataManager::IsGamePlayed(GamesList::Jumper));
    EXPECT_TRUE(TempDataManager::Get().collectingTunesInMinigame);
}

TEST_F(GamesMenu, APlayedGameIsNotMarkedSoTheMenuOpensOnTheOtherPage) {
    GrowUp(UnicornTypes::SmallBlue);
    PlayerDataManager::SetGameAsPlayed(GamesList::Jumper);
    GamesPopup& menu = MakeMenu();
    Open();
    EXPECT_FALSE(IsMarked());
    EXPECT_TRUE(Named("FairyGirl").IsActive());

    // Jumper is on the page that is not showing, so this call has to turn the page as well.
    menu.ShowLockedGame(GamesList::Jumper);
    EXPECT_TRUE(Named("Jumper").IsActive());
    Tap("ActivitiesTab");
    EXPECT_TRUE(Named("FairyGirl").IsActive()) << "the tabs must have followed the page";
}

TEST_F(GamesMenu, ALockedEntryShowsAnEggForEachAdultThatIsMissing) {
    GrowUp(UnicornTypes::SmallBlue);
    // The menu is not opened in this test, which is why the signs are read with IsActiveSelf: it
    // leaves the state of their parents out.
    MakeMenu("DressUp").TryGetNotifiedGame();
    std::vector<std::string> shown;
    for (const Object* sign : Named("Needs").Children()) {
        if (sign->IsActiveSelf()) shown.push_back(sign->Name());
    }
    // One adult is there and two eggs remain, the later ones in the row.
    EXPECT_THAT(shown, ElementsAre("Lock", "Egg2", "Egg3"));
    EXPECT_EQ(On<CanvasGroup>("Card").alpha, 0.5f);
}

TEST_F(GamesMenu, GamesLeadToTheirScenes) {
    // Walking the whole enum makes a newly added game fail here unless its scene has the same name
    // or it joins the two exceptions.
    for (const auto& [game, name] : ENUM_MEMBERS<GamesList>) {
        const auto expected = game == GamesList::JumperPortal   ? "Portal"
                              : game == GamesList::BodyPainting ? "BodyPaint"
                                                                : name;
        EXPECT_EQ(EnumName(GamesPopup::SceneOf(game)), expected);
    }
}

}  // namespace
}  // namespace tests
