#pragma once

#include <vector>

#include "game/frame/Singleton.h"
#include "game/ui/hints/Hint.h"

namespace game::inline ui {

/// Lets the hints of a room play one at a time. In a scene without one, none plays.
class HintManager final : public Singleton<HintManager> {
public:
    static void ManageHint(Hint& hint);
    static void RemoveHint(const Hint& hint);
    /// True, and then false for a while, if no other hint is playing and this one's parent is in view.
    static bool CanShowHint(const Hint& hint);

    /// Every hint of that kind starts a new interval.
    static void ResetHintTimers(HintType kind);
    static void ResetEggHintTimers() { ResetHintTimers(HintType::HintTapEgg); }
    static void ResetGiftHintTimers() { ResetHintTimers(HintType::HintTapGift); }

    void Describe(Fields& fields) override { fields.Optional("showTime", showTime); }

private:
    /// How long one hint keeps all others waiting.
    float showTime = 4;

    std::vector<Handle<Hint>> hints;
    double busyUntil = 0;
};

}  // namespace game::inline ui
