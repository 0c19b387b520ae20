#pragma once

#include <string>
#include <vector>

#include "sdk/Sdk.h"

namespace engine::inline ui {
class Button;
class UILabel;
}  // namespace engine::inline ui

namespace sdk::inline core {

/// Something that is kept behind the parental gate; it hears how the gate was answered.
class ParentalGateButtonLock final : public Component {
public:
    Event<> onCorrectAnswer;
    Event<> onWrongAnswer;
    Event<> onClose;
};

/// Asks for a sum that a small child cannot do, with one button for each answer on offer.
class ParentalGate final : public Component {
public:
    static ParentalGate* Instance();

    void Describe(Fields& fields) override;
    void Validate() override;
    void OnCreated() override;
    void Tick() override;

    /// With the gate switched off this counts as a correct answer at once.
    void Show(ParentalGateButtonLock& lock);
    void Hide();
    void Close();
    void SubmitAnswer(const Button& button);

private:
    void AskQuestion();
    int DrawTerm() const;
    void Finish(Event<> ParentalGateButtonLock::* outcome);

    bool parentalGateOn = true;
    std::string questionText = "What is";
    /// The terms run from `min` up to but not including `max`.
    int min = 1;
    int max = 9;
    float smoothTime = 0.1f;
    Handle<UILabel> questionObj;
    /// The panel.
    Handle<Object> childrenObj;
    /// Each has a label on it or below it.
    std::vector<Handle<Button>> answersObj;

    Handle<ParentalGateButtonLock> lockObj;
    int result = 0;
    float scale = 0;
    float velocity = 0;
};

}  // namespace sdk::inline core
