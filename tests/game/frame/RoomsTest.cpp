/*
 * Checks the rules of the main room and the arcade: floor height and depth limits, doors, the HUD,
 * and the arcade's first visit with its tutorial. Most tests enter a real scene with saved values
 * passed as text, while the depth limit test builds a World of its own. BackstageVisited is set
 * wherever the first visit is not the subject, because without it and without friends the arcade
 * reports an error. Errors that are expected are taken with TakeErrors and compared in full.
 */
#include <functional>

#include "engine/core/Screen.h"
#include "engine/physics/Physics.h"
#include "game/frame/progress/PlayerDataManager.h"
#include "game/frame/progress/TempDataManager.h"
#include "game/frame/rooms/BackstageRoomController.h"
#include "game/frame/rooms/BackstageTutorial.h"
#include "game/frame/rooms/RoomEntrance.h"
#include "game/frame/rooms/RoomUIManager.h"
#include "tests/support/GameTest.h"

namespace tests {
namespace {

using RoomsTest = GameTest;

// Reported both by a first arcade visit and by a direct call of ChooseWishes when there are too
// few adults. It is compared whole, so it must match the game's text to the letter.
constexpr const char* NO_FRIENDS = "No available vivlets to start tutorial. Maybe try enabling test mode?";

TEST_F(RoomsTest, BodiesRestWhereTheFloorFormulasSay) {
    // Has to come before any scene is entered: with no room to ask, the height is 0.
    EXPECT_EQ(RoomRestrictions::GetYFromZ(-4), 0) << "without a room";

    for (const auto& [scene, heightAtFront] : {std::pair{Scenes::Room, -1.455869f}, {Scenes::ArcadeRoom, -1.492016f}}) {
        Enter(scene, {{"BackstageVisited", "1"}});
        EXPECT_NEAR(RoomRestrictions::GetYFromZ(-4), heightAtFront, 1e-4);
        // The way back from height to depth is less exact, hence 0.03 here against 1e-4 above.
        EXPECT_NEAR(RoomRestrictions::GetZFromY(heightAtFront), -4, 0.03);
        // A height far above the front of the floor gives depth 3 in both rooms.
        EXPECT_EQ(RoomRestrictions::GetZFromY(10), 3);

        // With X and Z frozen the pebble can only fall straight down, so it lands at depth -4,
        // where the height is known.
        const Object& pebble = Make(R"(
            position: [-9, 0, -4]
            components: {Body: {freezePosition: [X, Z]}, SphereCollider: {radius: 0.05}})");
        RunSeconds(1.5);
        // The position is the ball's centre, which rests about one radius of 0.05 above the floor:
        // near -1.401 in the main room.
        EXPECT_NEAR(pebble.Position().y, heightAtFront + 0.055f, 0.03);
    }
}

TEST_F(RoomsTest, TheTightestDepthLimitHolds) {
    Make(R"(
        components:
          Camera: {}
          World:
            {roomType: Main, gameCamera: ., animationCurves: ui/curves,
             spawnRestrictions: [{minMaxX: [0, 10], maxZ: 2}, {minMaxX: [5, 8], maxZ: -1}]})");
    // At x -1 no range applies and z stays 3. At 0, the very edge of the first range, z drops to
    // 2, so edges count as inside. At 8 both ranges apply and the lower limit, -1, wins. At 6 a
    // depth of -4 is already below both limits and is kept.
    for (const auto& [x, z, allowed] : {std::array{-1.f, 3.f, 3.f}, {0, 3, 2}, {8, 3, -1}, {6, -4, -4}})
        EXPECT_EQ(BaseRoomController::ApplyPosRestrictions({x, 1, z}), Vec3(x, 1, allowed));
}

TEST_F(RoomsTest, AnUnlockedDoorStaysOpenAndLeadsToItsScene) {
    // Used twice, as the first door goes away with the arcade. The second one, made in the main
    // room, can know that it is unlocked only from the saved value.
    constexpr const char* DOOR = "components: {RoomEntrance: {targetRoom: Main}}";
    Enter(Scenes::ArcadeRoom, {{"BackstageVisited", "1"}});
    auto& door = Make(DOOR).RequireComponent<RoomEntrance>();
    EXPECT_FALSE(door.IsUnlocked());
    door.Unlock();
    EXPECT_EQ(SavedData::GetInt("MainEntranceUnlocked"), 1);

    // Ends the passage directly, without anyone walking through. From here on the reference
    // belongs to the scene being left and must not be used again.
    door.FinishTransition();
    RunSeconds(1);
    EXPECT_EQ(ActiveScene(), Scenes::Room);
    EXPECT_EQ(TempDataManager::Get().lastRoom, Scenes::ArcadeRoom);
    EXPECT_TRUE(Make(DOOR).RequireComponent<RoomEntrance>().IsUnlocked());
}

TEST_F(RoomsTest, TheHudComesBackWholeWheneverItsFadeIsCutShort) {
    Enter(Scenes::Room);
    const Object& buttons = RoomUIManager::Instance()->UiButtonsParent();
    // Half a second cuts the one-second fade in the middle, while 1.5 seconds lets it end, which
    // switches the buttons off. All four pairs run in one scene, so each also starts from what the
    // one before has left.
    for (const float hidden : {0.5f, 1.5f}) {
        for (const float showTime : {0.f, 0.2f}) {
            BaseRoomController::DeactivateUI(true, 1);
            RunSeconds(hidden);
            EXPECT_EQ(buttons.IsActive(), hidden < 1);
            BaseRoomController::ActivateUI(showTime);
            RunSeconds(1);
            EXPECT_TRUE(buttons.IsActive());
            // Being active is not enough: a fade cut short could leave the buttons half
            // transparent.
            EXPECT_EQ(buttons.RequireComponent<CanvasGroup>().alpha, 1);
        }
    }
}

// What stands in the world and keeps off the HUD asks it for the rectangles of its buttons and counters, which it keeps
// between frames: after each change of the HUD's layout they are where a fresh measure puts them.
TEST_F(RoomsTest, TheHudsButtonRectanglesFollowEachChangeOfItsLayout) {
    Enter(Scenes::Room);
    RoomUIManager& hud = *RoomUIManager::Instance();
    Object& buttons = hud.UiButtonsParent();
    const auto measured = [&buttons] {
        std::vector<Rect> rects;
        for (const Object* child : buttons.Children()) {
            const auto* rect = child->IsActive() ? child->GetComponent<RectTransform>() : nullptr;
            // Children whose anchors differ stretch with their parent and are left out. The rest
            // are kept in child order, which the comparison checks too.
            if (rect && rect->AnchorMin() == rect->AnchorMax()) rects.push_back(rect->ScreenRect());
        }
        return rects;
    };
    Object& coins = *buttons.FindChild("CoinsBar");
    Object& tunes = *buttons.FindChild("TunesBar");
    // The changes pile up: each starts from the layout the last one left, so showing must follow
    // hiding, and the last change needs the 64 extra buttons.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"the screen larger at the same shape", [] { Screen::SetSize(2560, 1440); }},
        {"the screen narrower", [] { Screen::SetSize(1024, 768); }},
        {"the HUD hidden", [&hud] { hud.Hide(0); }},
        {"the HUD shown", [&hud] { hud.Show(0); }},
        {"tutorial mode", [&hud] { hud.EnableTutorialMode(); }},
        {"tutorial mode over", [&hud] { hud.DisableTutorialMode(); }},
        {"a counter wider", [&coins] { coins.RequireComponent<RectTransform>().SetWidth(900); }},
        {"a counter swelling", [&tunes] { tunes.SetLocalScale(1.2f); }},
        {"many more buttons",
         [&buttons] {
             for (int i = 0; i < 64; ++i)
                 Object::Create("Extra", &buttons).AddComponent<RectTransform>().SetSize(Vec2(50));
         }},
        {"one of them hidden, as far down the row as a shown one is from it",
         [&buttons] {
             const std::vector<Object*>& children = buttons.Children();
             // Goes back from the last child to one whose partner 64 places earlier is shown, and
             // hides only that one. With 10 children before the extras, index 73 is tried first
             // against index 9. Stopping at 64 keeps i - 64 from wrapping around.
             for (size_t i = children.size() - 1; i >= 64; --i) {
                 if (children[i - 64]->IsActive()) return children[i]->SetActive(false);
             }
         }},
    };
    RunFrames();
    // Compared once before any change, so that a later mismatch can be put down to the change
    // named in its message.
    EXPECT_EQ(hud.ButtonRects(), measured());
    for (const auto& [change, make] : changes) {
        make();
        RunFrames();
        EXPECT_EQ(hud.ButtonRects(), measured()) << "after " << change;
    }
}

TEST_F(RoomsTest, TheTutorialWishesForTwoDifferentAdults) {
    using enum UnicornTypes;
    using Wishes = BackstageTutorial::Wishes;
    struct Case {
        UnicornTypes visitor;
        std::vector<UnicornTypes> adults;
        std::optional<Wishes> wishes;
    };
    // The visitor is never wished for: when SmallBlue comes, only SmallChonky and TallEmo remain
    // of the three adults. In the last case a single other adult remains, which is too few for a
    // pair, so there are no wishes. The min and max give the pair in enum order without relying on
    // which value is lower.
    const std::vector<Case> cases = {
        {SmallBlue, {SmallBlue, SmallChonky, TallEmo}, Wishes{SmallChonky, TallEmo}},
        {TallRetro, {SmallBlue, SmallChonky, TallEmo, TallRetro}, Wishes{SmallBlue, SmallChonky}},
        {TallRetro, {SmallChonky, TallEmo, TallRetro}, Wishes{TallEmo, SmallChonky}},
        {TallRetro, {SmallBlue, TallEmo, TallRetro}, Wishes{SmallBlue, TallEmo}},
        {TallRetro,
         {TallEmo, DedozevGinger, TallRetro},
         Wishes{std::min(TallEmo, DedozevGinger), std::max(TallEmo, DedozevGinger)}},
        {TallRetro, {SmallChonky, TallRetro}, std::nullopt},
    };
    Enter(Scenes::ArcadeRoom, {{"BackstageVisited", "1"}});
    for (const Case& test : cases) {
        // Clears the adults of the case before, which would otherwise still be there to choose
        // from.
        for (const UnicornTypes kind : PlayerDataManager::GetAdultUnicorns())
            PlayerDataManager::SetAnimalLifeType(kind, AnimalLifeTypes::Null);
        for (const UnicornTypes kind : test.adults) PlayerDataManager::SetAnimalLifeType(kind, AnimalLifeTypes::Adult);
        // The case number comes from the element's address, so the loop variable must stay a
        // reference into the vector.
        EXPECT_EQ(The<BackstageTutorial>().ChooseWishes(test.visitor), test.wishes) << "case " << &test - cases.data();
    }
    // Exactly one error for all cases together: only the case without wishes may report one.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(NO_FRIENDS));
}

TEST_F(RoomsTest, WithoutFriendsTheFirstArcadeVisitIsARegularOne) {
    Enter(Scenes::ArcadeRoom);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(NO_FRIENDS));
    RunSeconds(5);
    // The visit still counts as the first, so a lack of friends does not use up the tutorial.
    EXPECT_TRUE(BackstageRoomController::IsFirstTimeVisit());
    ASSERT_NE(Object::Find("BackButton"), nullptr);
    EXPECT_TRUE(Object::Find("BackButton")->RequireComponent<Button>().IsInteractable());
    EXPECT_EQ(BaseRoomController::RoomWidthRight(), 24);
}

}  // namespace
}  // namespace tests
