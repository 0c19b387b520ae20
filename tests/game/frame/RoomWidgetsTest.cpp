/*
 * Loads whole scenes, or builds small objects from YAML text inside them, lets simulated time pass
 * and then reads back what is shown, scaled or saved. Each test enters its scene first, because
 * the coins, the popups and the dragged object are then reached through static calls and
 * Object::Find. The waits belong to the checks, as swelling, saving and popups need time to
 * settle. The two layout tests repeat their work for each entry of SCREEN_SHAPES, setting the size
 * before the scene is entered, and compare rectangles on the screen.
 */
#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/UILabel.h"
#include "game/economy/coins/CoinsBar.h"
#include "game/frame/colliders/HoverFeedback.h"
#include "game/frame/progress/Saveable.h"
#include "game/frame/rooms/BaseRoomController.h"
#include "game/room/NewItemNotification.h"
#include "game/ui/buttons/AnimatableButton.h"
#include "game/ui/popups/GlobalMessage.h"
#include "game/ui/popups/PopupsManager.h"
#include "tests/support/GameTest.h"

namespace tests {
namespace {

using RoomWidgets = GameTest;

TEST_F(RoomWidgets, TheShopsBadgeTellsOfAnAffordableEggButNotOverAPopup) {
    Enter(Scenes::Room, FirstAdult());
    RunSeconds(1);
    const auto& badge = Object::Find("ShopBadge")->RequireComponent<NewItemNotification>();
    // The badge has to start hidden, so that its later showing can only come from the added coins.
    EXPECT_FALSE(badge.IsShowing());
    CoinsBar::AddCoins(500);
    EXPECT_TRUE(badge.IsShowing());

    // One more coin arrives while the shop is open, so a change of the count must not bring the
    // badge back over a popup. Closing the popup must, with no new coins.
    PopupsManager::ShowPopup(Popups::Shop);
    CoinsBar::AddCoins(1);
    EXPECT_FALSE(badge.IsShowing());
    PopupsManager::CloseActivePopup();
    EXPECT_TRUE(badge.IsShowing());
}

// The badge sits on its button's rim; grown and pulsing, it must not run onto the games button beside it.
TEST_F(RoomWidgets, TheShopsBadgeStaysClearOfTheGamesButtonAtEveryWidth) {
    for (const Vec2& size : SCREEN_SHAPES) {
        Screen::SetSize(size.x, size.y);
        Enter(Scenes::Room, FirstAdult({{"GamesUnlocked", "1"}}));
        RunSeconds(1);
        CoinsBar::AddCoins(500);
        const Object& badge = *Object::Find("ShopBadge");
        ASSERT_TRUE(badge.RequireComponent<NewItemNotification>().IsShowing());
        const Object* gamesButton = Object::Find("GamesButton");
        ASSERT_NE(gamesButton, nullptr);
        // The button is measured once, while the badge is measured anew at each step because its
        // pulse changes its rectangle.
        const Rect games = gamesButton->RequireComponent<RectTransform>().ScreenRect();
        for (int step = 0; step < 20; ++step) {
            RunSeconds(0.1);
            const Rect drawn = badge.RequireComponent<RectTransform>().ScreenRect();
            // An empty rectangle is accepted up to step 5, 0.6 seconds in, while the badge is
            // still growing. From step 6 on it must have an area, or the overlap check below would
            // prove nothing.
            EXPECT_FALSE(drawn.IsEmpty() && step > 5) << size.x << "x" << size.y;
            EXPECT_FALSE(drawn.Overlaps(games)) << size.x << "x" << size.y << " after " << step;
        }
    }
}

TEST_F(RoomWidgets, ADropPlaceSwellsUnderWhatItWelcomes) {
    Enter(Scenes::Room);
    const Object& seat =
        Make("{position: [0, 40], components: {CircleCollider2D: {}, ScaleByZ: {}, HoverFeedback: {scaleByZ: .}}}");
    // The order matters: the unicorn leaves the seat at 1.1, so the fairy's turn also shows that
    // the seat shrinks back to 1 within half a second.
    for (const auto& [tag, scale] : {std::pair{"Unicorn", 1.1f}, {"Fairy", 1.f}}) {
        // Doubled braces are fmt's way to write single ones, so the first text becomes {position:
        // [0, 40], tags: [Unicorn]}.
        BaseRoomController::SetDraggingObject(Make(fmt::format("{{position: [0, 40], tags: [{}]}}", tag)));
        RunSeconds(0.5);
        EXPECT_NEAR(seat.LocalScale().x, scale, 0.005) << tag;
    }
}

TEST_F(RoomWidgets, APieceWithSeveralDropPlacesSwellsWithTheOneBeingHovered) {
    Enter(Scenes::Room);
    const Object& bed = Make(R"(
        position: [0, 40]
        components: {ScaleByZWithMultipleHoverFeedbacks: {hoverFeedbacks: [Head, Foot]}}
        children:
          - {name: Head, position: [-2, 0], components: {CircleCollider2D: {}, MultipleHoverFeedback: {}}}
          - {name: Foot, position: [2, 0], components: {CircleCollider2D: {}, MultipleHoverFeedback: {}}})");
    // Head lies 2 to the left of the bed at [0, 40], so this position is right on it.
    Object& creature = Make("{position: [-2, 40], tags: [Unicorn]}");
    BaseRoomController::SetDraggingObject(creature);
    RunSeconds(0.5);
    EXPECT_NEAR(bed.LocalScale().x, 1.1f, 0.005);

    // The place that is left reports its shrinking, which must not pull the piece down while the other one swells.
    creature.SetX(bed.FindDescendant("Foot")->Position().x);
    // Five looks, 0.1 seconds apart, cover the change from Head to Foot. The bound of 1.04 allows
    // a small dip on the way but not a return to 1.
    for (int step = 0; step < 5; ++step) {
        RunSeconds(0.1);
        EXPECT_GT(bed.LocalScale().x, 1.04f) << step;
    }
    EXPECT_NEAR(bed.LocalScale().x, 1.1f, 0.005);

    BaseRoomController::RemoveDraggingObject();
    RunSeconds(0.5);
    EXPECT_NEAR(bed.LocalScale().x, 1, 0.005);
}

TEST_F(RoomWidgets, AThingIsStoodOnTheFloorAndItsPlaceIsSavedEachSecond) {
    Enter(Scenes::Room);
    // The height of 9 is only a start: the floor's height at depth -4 has to replace it.
    Object& crate = Make("{position: [1.234, 9, -4], components: [PutObjectOnGround]}");
    // The key is a prefix: x and z are stored apart, under Cratex and Cratez.
    crate.AddComponent<Saveable>().key = "Crate";
    // Stops just short of the first save; the 0.2 seconds further down carry the clock past one
    // second.
    RunSeconds(0.9);
    EXPECT_NEAR(crate.Position().y, -1.455869, 1e-5);
    EXPECT_FALSE(SavedData::HasKey("Cratex"));
    RunSeconds(0.2);
    // Places are saved as text with two decimals, so 1.234 becomes 1.23 and -4 becomes -4.00.
    EXPECT_EQ(SavedData::GetString("Cratex") + " " + SavedData::GetString("Cratez"), "1.23 -4.00");
}

// The message that no video is ready stands over the popup that asked for one, or over the lose popup that follows a
// refused continue, and leaves every button of it free for the next touch and every text of it, the times of a skip
// among them, to be read.
TEST_F(RoomWidgets, TheNoVideoMessageLeavesThePopupsButtonsAndTextsFree) {
    const std::pair<Scenes, std::vector<Popups>> asking[] = {
        {Scenes::Room,
         {Popups::AdSkipEggHatching, Popups::AdToSkipPortal, Popups::AdToSkipSnowGlobe, Popups::WatchAdGetCoins}},
        {Scenes::Jumper, {Popups::WatchAdToContinue, Popups::Lose}}};
    for (const Vec2& size : SCREEN_SHAPES) {
        Screen::SetSize(size.x, size.y);
        for (const auto& [scene, popups] : asking) {
            Enter(scene, FirstAdult());
            for (const Popups kind : popups) {
                const std::string where = fmt::format("{} at {}x{}", EnumName(kind), size.x, size.y);
                const Object& popup = PopupsManager::ShowPopup(kind)->Owner();
                GlobalMessage::Show();
                // Gives popup and message time to reach their places before they are measured.
                RunSeconds(1);
                const Rect message = Object::Find("GlobalMessage")->RequireComponent<RectTransform>().ScreenRect();
                // A message without an area would pass each overlap check below, so this must hold
                // first.
                ASSERT_FALSE(message.IsEmpty()) << where;
                // Both kinds of button go into one list of owners, as the rectangle belongs to the
                // object and not to the button component.
                std::vector<const Object*> buttons;
                for (const Component* button : popup.GetComponentsInChildren<AnimatableButton>())
                    buttons.push_back(&button->Owner());
                for (const Component* button : popup.GetComponentsInChildren<Button>())
                    buttons.push_back(&button->Owner());
                // Keeps the loop from passing merely because no buttons were found.
                EXPECT_GE(buttons.size(), 2u) << where;
                for (const Object* button : buttons)
                    EXPECT_FALSE(message.Overlaps(button->RequireComponent<RectTransform>().ScreenRect()))
                        << button->Name() << " of " << where;
                int texts = 0;
                for (const UILabel* label : popup.GetComponentsInChildren<UILabel>()) {
                    // A label without text hides nothing and must not count towards the minimum of
                    // two.
                    if (label->PlainText().empty()) continue;
                    ++texts;
                    EXPECT_FALSE(message.Overlaps(label->TextScreenBounds()))
                        << label->Owner().Path() << " '" << label->PlainText() << "' of " << where;
                }
                EXPECT_GE(texts, 2) << where;
                // The next popup opens in the same scene, so message and popup are cleared away
                // first and given half a second to go.
                GlobalMessage::Hide();
                PopupsManager::CloseActivePopup();
                RunSeconds(0.5);
            }
        }
    }
}

}  // namespace
}  // namespace tests
