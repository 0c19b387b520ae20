/*
 * Builds the parental gate from its template and follows it from hidden to shown to closed by its
 * cross, with the lock's onClose event as proof.
 */
#include "engine/ui/controls/Button.h"
#include "sdk/core/widgets/ParentalGate.h"
#include "tests/support/GameTest.h"

namespace tests {
namespace {

using ParentalGateTemplateTest = GameTest;

TEST_F(ParentalGateTemplateTest, StaysHiddenUntilShownAndItsCrossClosesIt) {
    auto& lock = Make("{template: sdk/parental-gate, components: {ParentalGateButtonLock: {}}}")
                     .RequireComponent<ParentalGateButtonLock>();
    bool closed = false;
    lock.onClose.Subscribe([&] { closed = true; }).Detach();
    EXPECT_FALSE(Object::Find("CloseButton"));

    ParentalGate::Instance()->Show(lock);
    // Until the gate is shown, Find returns no CloseButton, so the click has to come after this.
    RunSeconds(0.5);
    Handle(Object::Find("CloseButton"))->RequireComponent<Button>().Click();
    RunSeconds(0.5);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(Object::Find("CloseButton"));
}

}  // namespace
}  // namespace tests
