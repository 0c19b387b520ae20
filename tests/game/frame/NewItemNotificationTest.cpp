/*
 * Follows one badge through showing, hiding, resting and asking to be shown again, judging its
 * visibility by its scale.
 */
#include "game/room/NewItemNotification.h"

#include "tests/support/GameTest.h"

namespace tests {
namespace {

using NewItemNotificationTest = GameTest;

TEST_F(NewItemNotificationTest, ShowsForTenSecondsAndAsksAgainAfterAMinutesRest) {
    const Object& object = Make(R"(
        components:
          {RectTransform: {}, UIImage: {}, NewItemNotification: {notificationType: NewGame, objGroup: ., placeholder: .}})");
    auto& badge = object.RequireComponent<NewItemNotification>();
    int asked = 0;
    badge.OnCanBeEnabled.Subscribe([&](NotificationType) { ++asked; }).Detach();

    RunSeconds(30);
    badge.Show({});
    RunSeconds(9.5);
    EXPECT_GT(object.LocalScale().x, 0.95f);
    RunSeconds(60);
    EXPECT_LT(object.LocalScale().x, 0.01f);
    EXPECT_EQ(asked, 0);
    // At 69.5 seconds after Show the badge has not asked yet; by 139.5 it has asked exactly once.
    RunSeconds(70);
    EXPECT_EQ(asked, 1);
}

}  // namespace
}  // namespace tests
