#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "game/creatures/adults/BaseAnimalBehaviour.h"
#include "game/creatures/babies/BaseBabyBehaviour.h"
#include "game/creatures/roster/AnimalController.h"
#include "game/creatures/roster/AnimalSelection.h"
#include "game/economy/UnicornSpawnData.h"
#include "game/economy/coins/CoinsBar.h"
#include "game/economy/picker/UIAnimalSelection.h"
#include "game/economy/picker/UIAnimalSelectionBtn.h"
#include "game/economy/shop/RewardPopup.h"
#include "game/economy/shop/ShopPopup.h"
#include "game/economy/shop/UnicornShopButton.h"
#include "game/economy/shop/UnicornShopTab.h"
#include "game/frame/progress/PlayerDataManager.h"
#include "game/minigames/dancing/Reward.h"
#include "game/room/NewItemNotification.h"
#include "game/room/dancing/MoveItemData.h"
#include "game/room/dancing/MoveShopItem.h"
#include "game/ui/hints/ExclamationMark.h"
#include "game/ui/lerps/LerpScale.h"
#include "game/ui/popups/PopupsManager.h"
#include "tests/game/ui/WidgetTest.h"

namespace tests {
namespace {

using enum UnicornTypes;

class ShopTest : public WidgetTest {
protected:
    static ShopPopup& OpenShop() {
        Tap("ShopButton");
        RunSeconds(0.6);
        return *PopupsManager::Shop();
    }

    /// The shop opened in the room, pointing at the card of `kind` as a missing creature's hint does.
    static ShopPopup& ShopPointingAt(UnicornTypes kind) {
        Enter(Scenes::Room);
        RunSeconds(1);
        ShopPopup& shop = OpenShop();
        shop.ShowNecessaryEggs({kind}, AnimalLifeTypes::Adult, false);
        RunFrames();
        return shop;
    }

    static bool IsInView(const Object& element) {
        const Rect list = RectOf(*element.GetComponentInParent<ScrollView>()).ScreenRect();
        return list.Contains(Vec2(element.Position()));
    }

    /// Every price on show, of an egg or of a dance item, looks payable exactly when the balance covers it: the
    /// others have a plate of their own and a dimmed coin. Only payable eggs pulse. Some of each must be on show.
    static void ExpectPricesTellWhatCanBePaid() {
        const int coins = CoinsBar::GetCoinsCount();
        std::map<bool, Picture> looks;
        auto expectLook = [&](const UIImage& plate, const UIImage& coin, int price, const std::string& name) {
            const bool payable = price <= coins;
            if (!looks.contains(payable)) looks[payable] = plate.picture;
            EXPECT_EQ(plate.picture, looks[payable]) << name << " at " << price << " with " << coins;
            EXPECT_EQ(coin.GetColor().a < 1, !payable) << name << " at " << price << " with " << coins;
        };
        for (const auto* card : Object::FindComponents<UnicornShopButton>()) {
            const Object* price = card->Owner().FindChild("Price");
            if (!price->IsActive()) continue;
            const int number = std::stoi(price->FindDescendant("Label")->RequireComponent<UILabel>().Text());
            expectLook(price->RequireComponent<UIImage>(), price->FindChild("Coin")->RequireComponent<UIImage>(),
                       number, card->Owner().Name());
            EXPECT_EQ(price->RequireComponent<LerpScale>().State() == LerpState::Lerp, number <= coins)
                << card->Owner().Name() << " pulses";
        }
        for (const auto* row : Object::FindComponents<MoveShopItem>()) {
            const Object& buy = *row->Owner().FindChild("Buy");
            if (!buy.FindChild("Number")->IsActive() || row->IsLockedReward()) continue;
            expectLook(buy.RequireComponent<UIImage>(), buy.FindChild("Sign")->RequireComponent<UIImage>(),
                       row->Data().CurrentPrice(), row->Owner().Name());
        }
        ASSERT_EQ(looks.size(), 2u) << "with " << coins;
        EXPECT_NE(looks[true], looks[false]);
    }

    static std::vector<UnicornTypes> KindsOnThePicker() {
        std::vector<UnicornTypes> kinds;
        for (const auto* button : Object::FindComponents<UIAnimalSelectionBtn>()) {
            if (button->IsSet()) kinds.push_back(button->Kind());
        }
        return kinds;
    }
};

TEST_F(ShopTest, TheTutorialsCardIsInViewAndAloneAnswersEvenIfItSleeps) {
    Enter(Scenes::Room, {{"Coins", "500"}, {"TallSubscription", "3"}});
    RunSeconds(1);
    PlayerDataManager::AddSleepingVivlet(TallSubscription);
    int presses = 0;
    ShopPopup& shop = *PopupsManager::Shop();
    shop.SetTutorialMode(true);
    shop.ListenToShopOpenAction([&] { shop.SetTutorialVivletCallback(TallSubscription, [&] { ++presses; }); });

    OpenShop();
    EXPECT_TRUE(IsInView(*shop.GetVivletTransform(TallSubscription)));
    Tap("UnicornShopButton_DedozevDragon");
    Tap("UnicornShopButton_TallSubscription");
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(SavedData::GetInt("Coins"), 500);
}

// On the arcade's first visit the hand points at the card of the creature wished for without hiding the creature.
TEST_F(ShopTest, TheTutorialsHandLeavesTheWishedForCreatureInSight) {
    NeedWindow();
    Enter(Scenes::ArcadeRoom,
          {{"SmallChonky", "3"}, {"SmallChonkyNumber", "1"}, {"TallEmo", "3"}, {"TallEmoNumber", "2"}});
    RunSeconds(12);
    OpenShop();
    RunSeconds(2);
    Object& hand = *Object::Find("HintHand");
    Object& picture = *PopupsManager::Shop()->GetVivletTransform(SmallChonky);
    ASSERT_EQ(hand.Parent(), &picture);

    // The hand hangs from the picture, so the picture's own image is put out of sight rather than its object. The
    // sparkles of a tap may brush the creature's hooves; the hand itself stays off it.
    UIImage& creature = picture.RequireComponent<UIImage>();
    const Image withoutHand = ScreenWithout({&hand});
    creature.SetEnabled(false);
    const Image handOnly = Renderer::Screenshot();
    const Image neither = ScreenWithout({&hand});
    creature.SetEnabled(true);
    int drawn = 0;
    int covered = 0;
    for (int y = 0; y < neither.Height(); ++y) {
        for (int x = 0; x < neither.Width(); ++x) {
            const bool isCreature = Differs(withoutHand.At(x, y), neither.At(x, y));
            drawn += isCreature;
            covered += isCreature && Differs(handOnly.At(x, y), neither.At(x, y));
        }
    }
    EXPECT_LT(covered, drawn / 10) << "of " << drawn;
    const Object& card = picture.GetComponentInParent<UnicornShopButton>()->Owner();
    EXPECT_TRUE(card.RequireComponent<RectTransform>().ScreenRect().Contains(Vec2(hand.Position())));
}

// The egg the arcade gives at the end of the first visit is laid between two of the three dancers, clear of each, and
// is seen whole where the view is brought to it, at every shape. As it comes out, its shell stands before no dancer
// and no dancer before it, all three in view with it; once they walk off again, where they go is their own.
TEST_F(ShopTest, TheArcadeTutorialsEggIsLaidClearOfTheDancersAndInView) {
    NeedWindow();
    for (const Vec2& size : LAYOUT_SHAPES) {
        // Each shape's visit is the first, and the egg not yet given.
        Restart();
        Screen::SetSize(size.x, size.y);
        Enter(Scenes::ArcadeRoom,
              Owned({SmallChonky, TallEmo}, Stage::Grown, {{"BackstageVisited", "0"}, {"DedozevGinger", "-1"}}));
        RunSeconds(12);
        for (const UnicornTypes wish : {SmallChonky, TallEmo}) {
            OpenShop();
            RunSeconds(1);
            Tap("UnicornShopButton_" + KindKey(wish));
            RunSeconds(1);
        }
        std::vector<float> dancers;
        for (const BaseAnimalBehaviour* dancer : AnimalController::Animals()) dancers.push_back(dancer->Position().x);
        ASSERT_EQ(dancers.size(), 3u) << "at " << size.x << "x" << size.y;
        for (int frame = 0; frame < 600 && AnimalController::TotalBabyCount() == 0; ++frame) RunFrames(1);
        ASSERT_EQ(AnimalController::TotalBabyCount(), 1) << "at " << size.x << "x" << size.y;
        const BaseBabyBehaviour& egg = *AnimalController::BabyAnimals().front();
        for (const float x : dancers)
            EXPECT_GE(std::abs(egg.Position().x - x), 2)
                << "the egg at x " << egg.Position().x << ", a dancer at " << x << ", at " << size.x << "x" << size.y;
        // A tenth of a second brings the shell out to its full size.
        Object& shell = *egg.Owner().FindChild("Puppet");
        for (const int frame : {6, 12}) {
            RunFrames(6);
            for (BaseAnimalBehaviour* dancer : AnimalController::Animals()) {
                Object& body = *dancer->Owner().FindChild("Puppet");
                const std::string where = dancer->Owner().Name() + " " + std::to_string(frame) +
                                          " frames after the egg, at " + std::to_string(int(size.x)) + "x" +
                                          std::to_string(int(size.y));
                EXPECT_EQ(PixelsDrawnByBoth(shell, body), 0) << "the egg and " << where;
                const Rect drawn = DrawnOnScreen(body);
                EXPECT_TRUE(drawn.min.x >= 0 && drawn.max.x <= size.x)
                    << where << " drawn from " << drawn.min.x << " to " << drawn.max.x;
            }
        }
        RunSeconds(1.3);
        const Rect drawn = DrawnOnScreen(egg.Owner());
        EXPECT_TRUE(!drawn.IsEmpty() && drawn.min.x >= 0 && drawn.max.x <= size.x && drawn.max.y <= size.y)
            << "the egg drawn from " << drawn.min.x << " to " << drawn.max.x << " at " << size.x << "x" << size.y;
    }
}

// While the shop waits for one creature to be chosen, as in the arcade's first visit, every other card on show stands
// back from it, greyed, with no bare white strip where a price would stand; once the wait is over, all are in colour.
TEST_F(ShopTest, WhileOneCardIsWantedTheOthersStandBackGreyed) {
    NeedWindow();
    Enter(Scenes::Room, {{"SmallBlue", "3"}});
    RunSeconds(1);
    ShopPopup& shop = *PopupsManager::Shop();
    const Object& wanted = shop.GetVivletTransform(SmallBlue)->GetComponentInParent<UnicornShopButton>()->Owner();

    // How colourful a card's picture window is, and how much of the strip below it is bare white, for each card
    // wholly on show.
    struct Look {
        double colour = 0, white = 0;
    };
    const auto looks = [&] {
        const Image screen = Renderer::Screenshot();
        const auto share = [&](const Rect& area, auto&& counts) {
            double counted = 0;
            int all = 0;
            for (int y = int(area.min.y) + 1; y < int(area.max.y) - 1; ++y) {
                for (int x = int(area.min.x) + 1; x < int(area.max.x) - 1; ++x) {
                    counted += counts(screen.At(x, screen.Height() - 1 - y));
                    ++all;
                }
            }
            return counted / std::max(all, 1);
        };
        std::map<const Object*, Look> seen;
        for (const auto* card : Object::FindComponents<UnicornShopButton>()) {
            const Rect whole = RectOf(*card).ScreenRect();
            if (!card->Owner().IsActive() ||
                RectOf(*card->Owner().GetComponentInParent<ScrollView>()).ScreenRect().Intersection(whole) != whole)
                continue;
            const Rect window = card->Owner().FindChild("Window")->RequireComponent<RectTransform>().ScreenRect();
            const Rect strip{whole.min, {whole.max.x, window.min.y}};
            seen[&card->Owner()] = {
                share(window, [](Pixel p) { return (std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b})) / 255.; }),
                share(strip, [](Pixel p) { return std::min({p.r, p.g, p.b}) >= 248; })};
        }
        return seen;
    };

    shop.SetTutorialMode(true);
    shop.SetTutorialVivlet(SmallBlue);
    OpenShop();
    RunSeconds(1);
    const auto during = looks();
    ASSERT_GE(during.size(), 8u);
    ASSERT_TRUE(during.contains(&wanted));
    const double bright = during.at(&wanted).colour;
    for (const auto& [card, look] : during) {
        if (card == &wanted) continue;
        EXPECT_LT(look.colour, bright / 3) << card->Name();
        EXPECT_LT(look.white, 0.05) << card->Name();
    }

    PopupsManager::CloseActivePopup();
    RunSeconds(1);
    shop.SetTutorialMode(false);
    OpenShop();
    RunSeconds(1);
    for (const auto& [card, look] : looks()) EXPECT_GT(look.colour, bright / 2) << card->Name();
}

TEST_F(ShopTest, ATapOnAMatchedKindScrollsToItsFirstParent) {
    ShopPopup& shop = ShopPointingAt(DedozevCurly);
    ASSERT_FALSE(IsInView(*shop.GetVivletTransform(DedozevAngel)));

    Tap("UnicornShopButton_DedozevCurly");
    RunSeconds(0.5);
    EXPECT_TRUE(IsInView(*shop.GetVivletTransform(DedozevAngel)));
    EXPECT_GT(shop.GetVivletTransform(TallFluffy)->LocalScale().x, 1);
}

TEST_F(ShopTest, AWantedCardsRowStandsAtTheTopOfTheListWithTheRowAboveOutOfSight) {
    ShopPopup& shop = ShopPointingAt(TallRetro);

    const Object& wanted = shop.GetVivletTransform(TallRetro)->GetComponentInParent<UnicornShopButton>()->Owner();
    const Object& grid = *wanted.Parent();
    const int columns = grid.GetComponent<GridLayout>()->columns;
    const int index = wanted.SiblingIndex();
    ASSERT_GE(index, columns);
    const Rect list = RectOf(*wanted.GetComponentInParent<ScrollView>()).ScreenRect();
    // The wanted card pulses, so its neighbour in the row stands for the row.
    const Rect row =
        grid.Child(index % columns == 0 ? index + 1 : index - 1).RequireComponent<RectTransform>().ScreenRect();
    EXPECT_EQ(list.Intersection(row), row);
    // Nothing of the card above shows, not even the price button that hangs below it.
    const Object& above = grid.Child(index - columns);
    ASSERT_TRUE(above.FindChild("Price")->IsActiveSelf());
    const Rect aboveAll = above.RequireComponent<RectTransform>().ScreenRect().Union(
        above.FindChild("Price")->RequireComponent<RectTransform>().ScreenRect());
    EXPECT_LE(list.Intersection(aboveAll).Height(), 0.5f);
}

// As a list opens, each card or row that it shows, with all that is drawn of it, is whole, with a little room below the
// lowest, and the next begins out of sight: no price or name is cut at the bottom edge or pressed against it, on any
// screen.
TEST_F(ShopTest, EveryListOpensOnWholeRows) {
    for (const Vec2& size : SCREEN_SHAPES) {
        Screen::SetSize(size.x, size.y);
        // Five adults, so that there is dancing and its tabs, and two owned cards among the eggs; coins for some prices
        // only.
        Enter(Scenes::Room,
              Owned({SmallBlue, SmallPinky, TallEmo, TallRainbow, DedozevAngel}, Stage::Grown, {{"Coins", "25"}}));
        RunSeconds(1);
        const Object& shop = OpenShop().Owner();
        // The prices follow the balance while the shop is open; a tap on one that is too dear buys nothing.
        ExpectPricesTellWhatCanBePaid();
        ASSERT_TRUE(CoinsBar::TrySpend(10, "Test"));
        ExpectPricesTellWhatCanBePaid();
        const Vec2 tooDear = Object::Find("UnicornShopButton_TallLocks")
                                 ->FindChild("Price")
                                 ->RequireComponent<RectTransform>()
                                 .ScreenRect()
                                 .Center();
        Press(tooDear);
        Lift(tooDear);
        EXPECT_EQ(CoinsBar::GetCoinsCount(), 15);
        EXPECT_TRUE(PopupsManager::HasActivePopup());
        CoinsBar::AddCoins(10);
        ExpectPricesTellWhatCanBePaid();
        for (const std::string_view tab : {"Eggs", "Moves", "Formations"}) {
            const Vec2 tabButton =
                shop.FindDescendant(std::string(tab) + "Tab")->RequireComponent<RectTransform>().ScreenRect().Center();
            Press(tabButton);
            Lift(tabButton);
            RunSeconds(0.6);
            ExpectPricesTellWhatCanBePaid();
            // Enough for everything, so that every egg's price pulses, those of the lowest row on show too.
            CoinsBar::AddCoins(1000);
            const auto& list = *shop.FindChild(tab)->GetComponentInChildren<ScrollView>();
            const Rect view = RectOf(list).ScreenRect();
            // All that an item draws over a while, so that a price at the height of its pulse counts too; the snores
            // of a sleeping creature drift off the card by design.
            std::map<const Object*, Rect> drawnOf;
            for (int frame = 0; frame < 150; ++frame) {
                for (const Object* item : list.content->Owner().Children()) {
                    if (!item->IsActive()) continue;
                    auto [at, added] = drawnOf.try_emplace(item, Rect::Nothing());
                    for (const Drawable* part : item->GetComponentsInChildren<Drawable>()) {
                        if (part->IsVisible() && !dynamic_cast<const ParticleSystem*>(part))
                            at->second = at->second.Union(part->ScreenBounds());
                    }
                }
                RunFrames();
            }
            // The list cuts at whole pixels, so what it shows whole keeps a pixel clear of its edges: an outline that
            // only touches the edge loses its last row.
            const Rect inside{view.min + Vec2(1), view.max - Vec2(1)};
            int whole = 0;
            for (const auto& [item, drawn] : drawnOf) {
                const float shown = view.Intersection(drawn).Height();
                EXPECT_TRUE(shown <= 0.5f || inside.Intersection(drawn).Height() >= drawn.Height() - 0.01f)
                    << item->Name() << " of " << tab << " shows " << inside.Intersection(drawn).Height() << " of "
                    << drawn.Height() << " clear of the edges at " << size.x << "x" << size.y;
                if (shown > 0.5f) ++whole;
            }
            EXPECT_GE(whole, 3) << tab;
            // Below the lowest row it shows, the list keeps a little room, a fiftieth of its height or more, so that
            // the row reads as whole and not as pressed against the edge, a price at the height of its pulse too.
            float lowest = view.max.y;
            for (const auto& [item, drawn] : drawnOf) {
                if (view.Intersection(drawn).Height() > 0.5f) lowest = std::min(lowest, drawn.min.y);
            }
            EXPECT_GE(lowest - view.min.y, view.Height() / 50)
                << tab << " keeps " << lowest - view.min.y << " of " << view.Height() << " below its lowest row at "
                << size.x << "x" << size.y;
            ASSERT_TRUE(CoinsBar::TrySpend(1000, "Test"));
        }
        PopupsManager::CloseActivePopup();
        RunSeconds(0.5);
    }
}

TEST_F(ShopTest, AnAdultThatIsNotInTheRoomIsFetchedForNothing) {
    Enter(Scenes::ArcadeRoom, {{"BackstageVisited", "1"}, {"Coins", "50"}});
    RunSeconds(1);
    PlayerDataManager::SetAnimalLifeType(TallEmo, AnimalLifeTypes::Adult);
    OpenShop();
    Tap("UnicornShopButton_TallEmo");

    EXPECT_FALSE(PopupsManager::HasActivePopup());
    const BaseAnimalBehaviour* fetched = AnimalController::FindAnimalByType(TallEmo);
    ASSERT_TRUE(fetched);
    EXPECT_NEAR(fetched->Position().x, Camera::Main()->Owner().Position().x, 0.2);
    EXPECT_EQ(SavedData::GetInt("TallEmo_room"), static_cast<int>(RoomType::Arcade));
    EXPECT_EQ(SavedData::GetInt("Coins"), 50);
}

TEST_F(ShopTest, AWonMoveIsScrolledToAndRevealedBeforeDancingIsUnlocked) {
    Enter(Scenes::Room);
    RunSeconds(1);
    ShopPopup& shop = OpenShop();
    const MoveItemData* won = shop.TryGetLockedMoveItem(8);
    ASSERT_TRUE(won);
    won->Unlock();

    int calls = 0;
    shop.PrepareReward({"Nothing", ""}, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    shop.PrepareReward({won->Name(), won->displayTitle}, [&] { ++calls; });
    const Object& row = Named("MoveShopItem_" + won->displayTitle);
    EXPECT_TRUE(row.FindDescendant("Number")->IsActive()) << "it starts out locked";
    RunSeconds(2.5);
    EXPECT_TRUE(IsInView(row));
    EXPECT_FALSE(row.FindDescendant("Number")->IsActive());
    EXPECT_EQ(calls, 1);
    RunSeconds(2.5);
    EXPECT_EQ(calls, 2);
}

// Whatever the reward, a move by one dancer or a formation by several, its dancers make one picture in the middle of
// the stage: wholly on it as they dance, and across most of its width or of its height.
TEST_F(ShopTest, EveryRewardsDancersFillTheMiddleOfTheStage) {
    Enter(Scenes::Room);
    for (const auto& [item, name] : ENUM_MEMBERS<MoveItemType>) {
        auto* const popup = PopupsManager::TryShowPopup<RewardPopup>(Popups::DancingMinigameLevelSelect);
        ASSERT_NE(popup, nullptr);
        popup->Init(name, name);
        RunSeconds(0.8);
        Rect dancers = Rect::Nothing();
        for (int frame = 0; frame < 90; ++frame) {
            RunFrames();
            for (const char* stage : {"MoveStage", "JumpStage", "FormationStage", "LowerStage"})
                dancers = dancers.Union(DrawnOnScreen(*popup->Owner().FindChild(stage)));
        }
        const Rect stage = popup->Owner().FindChild("Stage")->RequireComponent<RectTransform>().ScreenRect();
        EXPECT_TRUE(stage.Contains(dancers.min) && stage.Contains(dancers.max)) << name;
        EXPECT_GT(std::max(dancers.Width() / stage.Width(), dancers.Height() / stage.Height()), 0.65f) << name;
        EXPECT_LT(glm::length(dancers.Center() - stage.Center()), 0.15f * stage.Height()) << name;
        PopupsManager::CloseActivePopup();
        RunSeconds(1);
    }
}

TEST_F(ShopTest, ThePickerListsAdultsByIdAndLetsEachKeepItsPlace) {
    Enter(Scenes::Room, {{"TallEmo", "3"}, {"TallEmoNumber", "1"}, {"SmallBlue", "3"}, {"SmallBlueNumber", "2"}});
    UIAnimalSelection::OpenOverlay([] { FAIL() << "it was replaced"; });
    EXPECT_EQ(KindsOnThePicker(), (std::vector{TallEmo, SmallBlue}));

    PlayerDataManager::SetAnimalLifeType(DedozevBee, AnimalLifeTypes::Adult);
    std::optional<AnimalSelectionData> picked;
    UIAnimalSelection::OpenOverlay([&] { picked = AnimalSelection::TryGetSelectedAnimal(); });
    EXPECT_EQ(KindsOnThePicker(), (std::vector{TallEmo, SmallBlue, DedozevBee}));

    RunSeconds(1);
    Tap("EmptyPlace");
    EXPECT_FALSE(picked);
    Tap("Pick_DedozevBee");
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->selectedUnicornType, DedozevBee);
}

using Keys = std::map<std::string, std::string>;

/// The room's shop badge in its first seconds: what it shows, and the shop's tabs once it is opened.
struct FirstBadge {
    const char* name;
    Keys save;
    Picture (*badge)();
    bool movesMarked;
};

/// Five adults unlock dancing, and with it the shop's tabs of moves and groups.
Keys Dancing(Keys more) {
    int number = 0;
    for (const char* kind : {"SmallBlue", "TallEmo", "SmallPinky", "SmallMint", "TallLocks"}) {
        more[kind] = "3";
        more[std::string(kind) + "Number"] = std::to_string(++number);
    }
    return more;
}

// The last tab's mark of news pulses beside the close button, and one that nearly touches it reads as part of it: at
// every shape the mark stands well clear of the button.
TEST_F(ShopTest, TheLastTabsMarkStandsClearOfTheCloseButtonAtEveryShape) {
    for (const Vec2& size : LAYOUT_SHAPES) {
        EnterAtShape(size, Scenes::Room, Dancing({}), 1);
        Object& shop = OpenShop().Owner();
        RunSeconds(1);
        const Object& mark = *shop.FindDescendant("FormationsTab")->FindChild("ExclamationMark");
        ASSERT_TRUE(mark.RequireComponent<ExclamationMark>().IsShowing()) << size.x << "x" << size.y;
        const Rect markRect = mark.RequireComponent<RectTransform>().ScreenRect();
        const Rect close = shop.FindChild("CloseButton")->RequireComponent<RectTransform>().ScreenRect();
        if (markRect.max.y > close.min.y && markRect.min.y < close.max.y)
            EXPECT_GE(close.min.x - markRect.max.x, 16)
                << "the mark ends " << close.min.x - markRect.max.x << " px left of the close button at " << size.x
                << "x" << size.y;
    }
}

class ShopBadge : public ShopTest, public testing::WithParamInterface<FirstBadge> {};

TEST_P(ShopBadge, TellsOfTheShopsNewsBeforeTheShopIsBuiltAndTheTabsKeepTheirs) {
    Enter(Scenes::Room, GetParam().save);
    RunSeconds(1);
    ASSERT_TRUE(On<NewItemNotification>("ShopBadge").IsShowing());
    EXPECT_EQ(Named("ShopBadge").FindDescendant("Picture")->RequireComponent<UIImage>().picture, GetParam().badge());
    EXPECT_TRUE(Object::FindComponents<UnicornShopButton>(Search::All).empty())
        << "the shop is built when first opened";

    OpenShop();
    EXPECT_FALSE(Object::FindComponents<UnicornShopButton>().empty());
    EXPECT_EQ(Named("MovesTab").FindDescendant("ExclamationMark")->RequireComponent<ExclamationMark>().IsShowing(),
              GetParam().movesMarked);
}

INSTANTIATE_TEST_SUITE_P(
    Saves, ShopBadge,
    testing::Values(
        FirstBadge{"AnAffordableEgg", {{"Coins", "12"}}, [] { return UnicornSpawnData::Of(SmallChonky).Egg(); }, true},
        FirstBadge{"NewMoves", Dancing({}), [] { return Picture::Load("ui/icons#moves"); }, true},
        FirstBadge{"NewGroupsOnceTheMovesAreSeen", Dancing({{"notif_ShopMoves", "1"}}),
                   [] { return Picture::Load("ui/icons#formations"); }, false}),
    [](const auto& each) { return std::string(each.param.name); });

}  // namespace
}  // namespace tests
