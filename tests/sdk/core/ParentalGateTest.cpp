/*
 * Shows the gate again and again, reads the question and the three answers from its labels, clicks
 * one and checks that the lock hears the right verdict. The sum is worked out from the question's
 * text, independently of the gate.
 */
#include "sdk/core/widgets/ParentalGate.h"

#include "engine/ui/UIModule.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/UILabel.h"
#include "tests/support/SdkTest.h"

namespace sdk {
namespace {

using ParentalGateTest = tests::SdkTest;

TEST_F(ParentalGateTest, OffersRisingAnswersOfWhichOnlyTheSumOpensIt) {
    StartUIModule();
    Object& root = Make(R"(
name: Gate
components: [{ParentalGate: {questionObj: Question, childrenObj: Panel, answersObj: [A, B, C]}}, ParentalGateButtonLock]
children:
  - name: Panel
    active: false
    children:
      - {name: Question, components: [RectTransform, UILabel]}
      - {name: A, components: [RectTransform, UILabel, Button]}
      - {name: B, components: [RectTransform, UILabel, Button]}
      - {name: C, components: [RectTransform, UILabel, Button]}
)");
    auto& lock = root.RequireComponent<ParentalGateButtonLock>();
    std::optional<bool> opened;
    lock.onCorrectAnswer.Subscribe([&] { opened = true; }).Detach();
    lock.onWrongAnswer.Subscribe([&] { opened = false; }).Detach();
    Object& panel = root.Child(0);
    const auto textOf = [&](int child) { return panel.Child(child).RequireComponent<UILabel>().Text(); };

    // The numbers vary, so one round proves little. Clicking the buttons in turn also lets right
    // and wrong answers both come up.
    for (int round = 0; round < 30; ++round) {
        ParentalGate::Instance()->Show(lock);
        const std::string question = textOf(0);
        ASSERT_THAT(question, testing::MatchesRegex(R"(What is [1-8] \+ [1-8] = \?)"));
        // In "What is 3 + 4 = ?" the digits stand at 8 and 12. The pattern asserted above
        // guarantees single digits there.
        const int sum = (question[8] - '0') + (question[12] - '0');
        const std::array answers = {std::stoi(textOf(1)), std::stoi(textOf(2)), std::stoi(textOf(3))};
        EXPECT_TRUE(answers[0] < answers[1] && answers[1] < answers[2]);
        EXPECT_THAT(answers, testing::Contains(sum));

        panel.Child(1 + round % 3).RequireComponent<Button>().Click();
        // Resetting to nothing makes a click that announces no verdict fail, since an empty
        // optional equals neither true nor false.
        EXPECT_EQ(std::exchange(opened, std::nullopt), answers[round % 3] == sum);
        EXPECT_FALSE(panel.IsActive());
    }
}

}  // namespace
}  // namespace sdk
