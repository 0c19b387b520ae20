/*
 * Runs a routine as a coroutine on the shared runner. The `FrameTask` and the wrapper coroutine
 * share one state, so either may go first. Stopping only pauses the run, which is why `Start` can
 * pick it up again.
 */
#include "game/frame/utils/FrameTask.h"

namespace game::inline frame {

void FrameTaskRunner::OnCreated() {
    MonoSingleton::OnCreated();
    Owner().KeepAcrossScenes();
}

FrameTask::FrameTask(Task routine, bool autoStart) : state(std::make_shared<FrameTaskState>()) {
    state->routine = std::move(routine);
    if (autoStart) Start();
}

FrameTask& FrameTask::operator=(FrameTask&& other) noexcept {
    // The former state moves into `old`, whose destructor ends its run if it was stopped.
    FrameTask old;
    old.state = std::exchange(state, std::move(other.state));
    return *this;
}

FrameTask::~FrameTask() {
    // Nobody is left to start it again.
    if (state && state->stopped) state->run.Stop();
}

void FrameTask::Start() {
    if (!state) return;
    state->stopped = false;
    const Handle<FrameTaskRunner> runner = FrameTaskRunner::Instance();
    if (runner && !state->run.IsRunning()) state->run = runner->Start(Wrap(state));
    // Lifts the pause that `Stop` put on a live run, but keeps one asked for by `Pause`.
    SetPaused(state->paused);
}

void FrameTask::Stop() {
    if (!state) return;
    state->stopped = true;
    SetPaused(state->paused);
}

Task FrameTask::Wrap(std::shared_ptr<FrameTaskState> state) {
    const Task routine = std::move(state->routine);
    co_await NextFrame();
    co_await routine;
    // If the routine's own last step called `Stop`, the old value is true and no event is raised.
    if (!std::exchange(state->stopped, true)) state->finished.Raise();
}

void FrameTask::SetPaused(bool paused) {
    if (!state) return;
    state->paused = paused;
    state->run.SetPaused(paused || state->stopped);
}

}  // namespace game::inline frame
