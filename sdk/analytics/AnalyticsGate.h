#pragma once

#include <limits>
#include <string>

#include "sdk/Sdk.h"

namespace sdk::inline analytics {

/// An absent text is empty.
struct AnalyticsEvent {
    static constexpr int NO_VALUE = std::numeric_limits<int>::min();

    std::string category;
    std::string action;
    std::string label;
    int value = NO_VALUE;
};

/// Where the game's analytics end. No service listens, so nothing leaves the device.
class AnalyticsGate {
public:
    static void TrackEvent(const AnalyticsEvent& event) { OnEvent().Raise(event); }
    static void TrackPageview(const std::string& page) { OnPageview().Raise(page); }

    static Event<const AnalyticsEvent&>& OnEvent() { return Global<State>().onEvent; }
    static Event<const std::string&>& OnPageview() { return Global<State>().onPageview; }

private:
    struct State {
        Event<const AnalyticsEvent&> onEvent;
        Event<const std::string&> onPageview;
    };
};

}  // namespace sdk::inline analytics
