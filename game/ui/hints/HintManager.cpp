/*
 * Keeps the list of hints that have their intervals restarted together, and one time until which
 * the room is taken. Without an instance, the calls do nothing or answer false.
 */
#include "game/ui/hints/HintManager.h"

#include "engine/core/Time.h"
#include "game/frame/rooms/World.h"

namespace game::inline ui {

void HintManager::ManageHint(Hint& hint) {
    // Keeps a hint that is enabled twice from being listed twice.
    RemoveHint(hint);
    if (Instance() && hint.Kind() != HintType::HintOther) Instance()->hints.emplace_back(hint);
}

void HintManager::RemoveHint(const Hint& hint) {
    if (Instance()) std::erase_if(Instance()->hints, [&](const Hint* listed) { return !listed || listed == &hint; });
}

bool HintManager::CanShowHint(const Hint& hint) {
    const Handle<HintManager> manager = Instance();
    const Object* subject = hint.Owner().Parent();
    if (!manager || Time::Now() < manager->busyUntil || !World::ObjectIsInCameraView(subject ? *subject : hint.Owner()))
        return false;
    // A yes already takes the slot, so ask only when about to play: at 100 s, with a showTime of
    // 4, others wait until 104 s.
    manager->busyUntil = Time::Now() + manager->showTime;
    return true;
}

void HintManager::ResetHintTimers(HintType kind) {
    if (!Instance()) return;
    for (Hint* hint : Instance()->hints) {
        if (hint && hint->Kind() == kind) hint->ResetRepeatTimer();
    }
}

}  // namespace game::inline ui
