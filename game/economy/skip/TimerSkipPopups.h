#pragma once

#include <functional>
#include <string>

#include "game/ui/popups/PopupController.h"

namespace game::inline ui {
class GenericTimer;
class Timer;
}  // namespace game::inline ui

namespace game::inline economy {

/// Offers to cut a wait short: for a video, or for coins when there are no rewarded ads. It changes no timer itself;
/// whoever showed it is told the result, skips the time and closes it.
class TimerSkipPopup : public PopupController {
public:
    /// The asker may be gone by the time a video ends, so capture it by `Handle`.
    using Result = std::function<void(bool success)>;

    void Describe(Fields& fields) override;
    void Validate() override;
    void ButtonPress() override;

protected:
    /// `label` tells analytics what the video was watched for.
    void Offer(int skipCost, Result callback, std::string label = {});

private:
    Handle<Object> adButton, adTitle;
    Handle<Object> coinsButton, coinsTitle;
    Handle<UILabel> coinsText;

    Result adCallback;
    int price = 0;
    std::string analyticsLabel;
};

/// For an egg and for the portal: shows the time that is left now, and after the skip. With a `subject` image it also
/// shows what is waited for, such as the very egg that was tapped.
class PopupPortalTimerSkip final : public TimerSkipPopup {
public:
    void Describe(Fields& fields) override;
    void Initialize(const Timer& timer, int skipCost, Result callback, std::string label = {});
    void ShowSubject(const Picture& picture);

private:
    Handle<UIImage> subject;
};

/// Counts down along with what it offers to skip, and closes when there is nothing left to wait for.
class CountingSkipPopup : public TimerSkipPopup {
public:
    void Describe(Fields& fields) override;

protected:
    void CountDown(int seconds, float startAt);
    void OnClose() override;

private:
    Handle<GenericTimer> timer;
};

class PopupSnowGlobeTimerSkip final : public CountingSkipPopup {
public:
    /// The globe fills in `fillTime` seconds, of which `fillTimer` have passed.
    void Initialize(float fillTime, float fillTimer, int skipCost, Result callback);
};

class PopupChristmasMachineTimerSkip final : public CountingSkipPopup {
public:
    void Initialize(const GenericTimer& machineTimer, int skipCost, Result callback);
};

}  // namespace game::inline economy
