/*
 * Drives one run of the app from `Begin` through its frames to `End`. Modules hang their work on
 * phases, and `RunFrame` raises these in a fixed order between the steps of the scene graph,
 * tweens and tasks. State that belongs to a run is a global that `End` resets, while posted work
 * and the main thread's id sit in a mailbox that stays. Pause, focus and link changes go out at
 * once, not at a frame boundary.
 */
#include "engine/core/App.h"

#include <array>
#include <atomic>
#include <bitset>
#include <mutex>
#include <thread>

#include "engine/core/Global.h"
#include "engine/core/SceneGraph.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"

namespace engine::inline core {
namespace {

struct State {
    // Sized by the last enumerator, so `Visibility` must stay last in `Phase`.
    std::array<Event<>, static_cast<size_t>(Phase::Visibility) + 1> phases;
    // One bit for each `PauseReason`; a new reason needs a wider set.
    std::bitset<2> pauseReasons;
    bool focused = true;
    bool quitRequested = false;
    bool quitting = false;
    std::string link;
    Event<bool> onPause;
    Event<bool> onFocus;
    Event<const std::string&> onLink;
    Event<> onQuit;
    Event<> onEnded;
};

/// All that other threads touch. It outlives each app, as they may.
struct Mailbox {
    std::mutex mutex;
    std::vector<std::function<void()>> posted;
    std::atomic<std::thread::id> mainThread;
};

Mailbox& TheMailbox() {
    static Mailbox mailbox;
    return mailbox;
}

// Empties the queue under the lock but lets the caller run the work outside it. Work that posts
// again therefore does not deadlock, and its addition waits for the next running frame.
std::vector<std::function<void()>> TakePosted() {
    const std::scoped_lock lock(TheMailbox().mutex);
    return std::exchange(TheMailbox().posted, {});
}

void Run(Phase phase) {
    Global<State>().phases.at(static_cast<size_t>(phase)).Raise();
}

}  // namespace

void App::Begin() {
    TheMailbox().mainThread = std::this_thread::get_id();
    // Drops work that was posted before this run.
    TakePosted();
    // Made first, these are reset last, so that other globals can use them to the end.
    Global<State>();
    SceneGraph::Get();
}

void App::RunFrame(double realSeconds) {
    SceneGraph& graph = SceneGraph::Get();
    // Read once, so a pause that is set during the frame changes its course only from the next
    // one. Posted work stays queued while paused.
    const bool paused = IsPaused();
    Time::BeginFrame(realSeconds, paused);
    Run(Phase::Begin);
    if (paused) {
        Run(Phase::Input);
    } else {
        for (const auto& work : TakePosted()) Guarded(work);
        Run(Phase::SceneChange);
        graph.StartComponents();
        // Runs as often as steps are due, which may be not at all or several times in a frame.
        while (Time::NextPhysicsStep()) {
            Run(Phase::BeforePhysicsStep);
            graph.PhysicsTick();
            Run(Phase::PhysicsStep);
            Tasks::Resume(Tasks::Moment::PhysicsStep);
        }
        Run(Phase::AfterPhysics);
        Run(Phase::Input);
        graph.Tick();
        Tween::AdvanceAll();
        Tasks::Resume(Tasks::Moment::Frame);
        // Catches components that were added since the start of the frame, before `LateTick`
        // reaches them.
        graph.StartComponents();
        Run(Phase::Animation);
        graph.LateTick();
        Tasks::Resume(Tasks::Moment::EndOfFrame);
    }
    graph.StartComponents();
    graph.Sweep();
    Run(Phase::Layout);
    Run(Phase::Visibility);
}

void App::End() {
    SceneGraph& graph = SceneGraph::Get();
    // Set first, so that everything called below already sees `IsQuitting`.
    Global<State>().quitting = true;
    graph.Broadcast(&Component::OnAppQuit);
    OnQuit().Raise();
    graph.DestroyEverything();
    Tasks::StopAll();
    OnEnded().Raise();
    // Once more, for objects that listeners of `OnEnded` made.
    graph.DestroyEverything();
    graph.Sweep();
    ResetGlobals();
    TakePosted();
}

void App::SetPaused(bool paused, PauseReason reason) {
    const bool before = IsPaused();
    Global<State>().pauseReasons[static_cast<size_t>(reason)] = paused;
    // Only a change of the combined state is announced. Host on announces a pause; Overlay on,
    // then Host off, say nothing; Overlay off announces the end.
    if (IsPaused() == before) return;
    SceneGraph::Get().Broadcast([paused](Component& component) { component.OnAppPause(paused); });
    OnPause().Raise(paused);
}

void App::SetFocused(bool focused) {
    if (std::exchange(Global<State>().focused, focused) == focused) return;
    SceneGraph::Get().Broadcast([focused](Component& component) { component.OnAppFocus(focused); });
    OnFocus().Raise(focused);
}

void App::OpenLink(std::string address) {
    // Stored before the event, so that `Link` already agrees inside a listener.
    Global<State>().link = address;
    OnLink().Raise(address);
}

void App::On(Phase phase, std::function<void()> work) {
    // Detached, so the subscription has no owner to end it; what the work captures must last as
    // long as the run.
    Global<State>().phases.at(static_cast<size_t>(phase)).Subscribe(std::move(work)).Detach();
}

void App::Post(std::function<void()> work) {
    const std::scoped_lock lock(TheMailbox().mutex);
    TheMailbox().posted.push_back(std::move(work));
}

bool App::IsMainThread() {
    // Asks the mailbox, whose id is atomic, because other threads may call this.
    return TheMailbox().mainThread == std::this_thread::get_id();
}

void App::RequestQuit() {
    Global<State>().quitRequested = true;
}

bool App::IsQuitRequested() {
    return Global<State>().quitRequested;
}

bool App::IsQuitting() {
    return Global<State>().quitting;
}

bool App::IsPaused() {
    return Global<State>().pauseReasons.any();
}

const std::string& App::Link() {
    return Global<State>().link;
}

Event<bool>& App::OnPause() {
    return Global<State>().onPause;
}

Event<bool>& App::OnFocus() {
    return Global<State>().onFocus;
}

Event<const std::string&>& App::OnLink() {
    return Global<State>().onLink;
}

Event<>& App::OnQuit() {
    return Global<State>().onQuit;
}

Event<>& App::OnEnded() {
    return Global<State>().onEnded;
}

}  // namespace engine::inline core
