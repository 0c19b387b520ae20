#include "tools/drive/WayHome.h"

#include <fmt/format.h>

#include <array>

#include "engine/content/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/input/Pointers.h"
#include "game/economy/gifts/DailyBonusDayButton.h"
#include "tools/drive/Selector.h"
#include "tools/drive/Targets.h"

namespace tools::inline drive {

namespace {

constexpr std::string_view HOME = "Room";
// What closes a popup, an ad, the adult picker, the parental gate or the daily bonus, wherever it lies. The daily bonus
// is let go by its claim where it has one (below): its own close button goes back to the title, which shows it again
// on the way to the room while the day's claim is due.
constexpr std::array<std::string_view, 5> CLOSERS{"AdCloseButton", "PickerBack", "CloseButton", "Close", "ExitButton"};
constexpr int MOST_TOUCHES = 12;
constexpr double ANSWER_WAIT = 5;
// Long enough for a fade, a scene to load and an ad that cannot be skipped; far less than a child would wait.
constexpr double MOST_WAIT = 60;

/// Whether it is on screen and a finger at its middle would reach it.
bool InReach(const Object& object) {
    if (!IsOnScreen(object)) return false;
    const PointerHit hit = Pointers::Raycast(HitArea(object).Center());
    return hit && hit.object->IsInside(object);
}

/// The object of that name that a finger would reach, if there is one.
const Object* Reachable(const std::string& name) {
    for (const Object* object : Selector("@" + name).All()) {
        if (InReach(*object)) return object;
    }
    return nullptr;
}

/// The daily bonus board's card that takes the day's claim, as its claim button would. Past midnight, after a claim
/// earlier in the same run, the card alone takes it: the board shows no claim button then.
const Object* DayToClaim() {
    for (const Object* object : Selector(":DailyBonusDayButton").All()) {
        if (object->GetComponent<game::DailyBonusDayButton>()->IsInteractive() && InReach(*object)) {
            return object;
        }
    }
    return nullptr;
}

/// The button that leads towards the main room from here, if there is one to touch.
const Object* WayOut(const std::string& scene) {
    if (const Object* claim = Reachable("ClaimButton")) return claim;
    if (const Object* day = DayToClaim()) return day;
    for (const std::string_view closer : CLOSERS) {
        if (const Object* button = Reachable(std::string(closer))) return button;
    }
    // The back button of the main room goes to the title, away from home.
    if (scene == HOME) return nullptr;
    return Reachable(scene == "Intro" ? "PlayButton" : "BackButton");
}

/// What stands in the way: the object at the middle of the screen.
std::string InTheMiddle() {
    const PointerHit hit = Pointers::Raycast(Vec2(Screen::Size()) / 2.f);
    return hit ? hit.object->Path() : "nothing";
}

}  // namespace

std::string GoHome(GameRun& game, Hand& hand) {
    hand.LiftAll();
    int touches = 0;
    double waited = 0;
    std::string touched;
    while (true) {
        const std::string scene = SceneManager::Active().name;
        const bool loading = SceneManager::IsLoading();
        const Object* button = loading ? nullptr : WayOut(scene);
        // Home is the main room with nothing over it: its own back button can be touched.
        if (!loading && !button && scene == HOME && Reachable("BackButton")) return {};
        if (button && touches < MOST_TOUCHES) {
            touched = button->Path();
            hand.Tap(HitArea(*button).Center());
            ++touches;
            // As a child would, it gives the button a moment to answer before touching anything again.
            for (double answer = 0; answer < ANSWER_WAIT && waited < MOST_WAIT; answer += 0.5, waited += 0.5) {
                game.Wait(0.5);
                if (SceneManager::Active().name != scene) break;
                const Object* next = SceneManager::IsLoading() ? nullptr : WayOut(scene);
                if (next && next != button) break;
            }
            continue;
        }
        if (waited >= MOST_WAIT || touches >= MOST_TOUCHES) {
            return fmt::format(
                "cannot get back to {} after {} touches and {:.0f} s: stuck in {}, in the middle of the "
                "screen is {}, last touched {}",
                HOME, touches, waited, scene, InTheMiddle(), touched.empty() ? "nothing" : touched);
        }
        game.Wait(0.5);
        waited += 0.5;
    }
}

}  // namespace tools::inline drive
