/*
 * Asks for the sum of two random terms on a panel and tells the outcome to the lock that opened
 * it. `Show` remembers the lock and draws a question; `SubmitAnswer` and `Close` both end in
 * `Finish`, which hides the panel and raises one of the lock's events. `Tick` lets the panel grow
 * by unscaled time, whatever the game's time scale is.
 */
#include "sdk/core/widgets/ParentalGate.h"

#include <set>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/UILabel.h"

namespace sdk::inline core {
namespace {

struct State {
    Handle<ParentalGate> instance;
};

// `Validate` calls this for every button, so a missing label shows up there and not at the first
// question.
UILabel& LabelOf(const Button& button) {
    if (UILabel* label = button.Owner().GetComponentInChildren<UILabel>(Search::All)) return *label;
    throw ContentError(fmt::format("the answer button '{}' has no label", button.Owner().Name()));
}

}  // namespace

// The gate created last, as each one overwrites the handle in `OnCreated`.
ParentalGate* ParentalGate::Instance() {
    return Global<State>().instance.Get();
}

void ParentalGate::Describe(Fields& fields) {
    fields.Required("questionObj", questionObj);
    fields.Required("childrenObj", childrenObj);
    fields.Required("answersObj", answersObj);
    fields.Optional("parentalGateOn", parentalGateOn);
    fields.Optional("questionText", questionText);
    fields.Optional("min", min);
    fields.Optional("max", max);
    fields.Optional("smoothTime", smoothTime);
    fields.Method("Close", [this] { Close(); });
}

void ParentalGate::Validate() {
    // With terms from 1 to 8 the sums run from 2 to 16, which is 15 = 2 * (9 - 1) - 1. With more
    // buttons than sums, the loop in `AskQuestion` would never end.
    const int differentSums = 2 * (max - min) - 1;
    if (answersObj.empty() || std::ssize(answersObj) > differentSums) {
        throw ContentError(fmt::format("the terms allow for 1 to {} answer buttons", differentSums));
    }
    for (const Handle<Button>& button : answersObj) LabelOf(*button);
}

void ParentalGate::OnCreated() {
    Global<State>().instance = this;
    for (const Handle<Button>& button : answersObj) Listen(button->OnClick, [this, button] { SubmitAnswer(*button); });
}

void ParentalGate::Tick() {
    scale = SmoothDamp(scale, 1.f, velocity, smoothTime, UNLIMITED, Time::UnscaledDelta());
    childrenObj->SetLocalScale(scale);
}

void ParentalGate::Show(ParentalGateButtonLock& lock) {
    // Set before the switch is looked at, because `Finish` reports to this lock.
    lockObj = &lock;
    if (!parentalGateOn) return Finish(&ParentalGateButtonLock::onCorrectAnswer);
    // The speed is cleared too, or the panel would start with what was left from the last showing.
    scale = velocity = 0;
    childrenObj->SetLocalScale(scale);
    childrenObj->SetActive(true);
    AskQuestion();
}

void ParentalGate::Hide() {
    childrenObj->SetActive(false);
}

void ParentalGate::Close() {
    Finish(&ParentalGateButtonLock::onClose);
}

void ParentalGate::SubmitAnswer(const Button& button) {
    // Compares texts, which works because `AskQuestion` writes the labels with the same
    // conversion.
    const bool correct = LabelOf(button).Text() == std::to_string(result);
    Finish(correct ? &ParentalGateButtonLock::onCorrectAnswer : &ParentalGateButtonLock::onWrongAnswer);
}

void ParentalGate::AskQuestion() {
    const int first = DrawTerm();
    const int second = DrawTerm();
    result = first + second;
    questionObj->SetText(fmt::format("{} {} + {} = ?", questionText, first, second));

    // The set keeps the answers distinct and in rising order: for a sum of 7, three buttons may
    // read 5, 7 and 12. The place of the right one depends on the wrong ones drawn.
    std::set<int> answers = {result};
    while (answers.size() < answersObj.size()) answers.insert(DrawTerm() + DrawTerm());
    auto answer = answers.begin();
    for (const Handle<Button>& button : answersObj) LabelOf(*button).SetText(std::to_string(*answer++));
}

int ParentalGate::DrawTerm() const {
    return Random::Range(min, max);
}

void ParentalGate::Finish(Event<> ParentalGateButtonLock::* outcome) {
    // First, so that a listener may show the gate again.
    Hide();
    // `Close` can come before any `Show`, when there is no lock to tell.
    if (lockObj) (*lockObj.*outcome).Raise();
}

}  // namespace sdk::inline core
