/*
 * Keeps the started tasks in one global list and steps them as their waits run out. A coroutine
 * that awaits a Wait hands itself to its TaskRun, and control goes back to whoever stepped it;
 * Tasks::Resume later finds the run due and resumes that same coroutine. A task that awaits
 * another passes control to it directly, within the same step. A stopped run stays in the list
 * until the next Resume, so a visit can stop runs without moving the others.
 */
#include "engine/core/Task.h"

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Global.h"
#include "engine/core/Time.h"

namespace engine::inline core {

/// One started task, with whichever tasks it is awaiting.
class TaskRun final : public Tracked {
public:
    TaskRun(Task task, Component* owner) : owner(owner), root(std::move(task)), waiting(root.coroutine) {
        waiting.promise().run = this;
    }

    bool IsOver() const { return !Life().IsAlive(); }

    // The coroutine may be one nested deep inside the root task, so it is kept apart from the
    // root. A length in seconds becomes a deadline: a wait of 3 begun at 10 is stored as 13.
    void Suspend(Task::Coroutine coroutine, const Wait& next) {
        waiting = coroutine;
        wait = next;
        frame = Time::FrameCount();
        if (wait.kind == Wait::Kind::Seconds) wait.amount += Time::Now();
        if (wait.kind == Wait::Kind::RealSeconds) wait.amount += Time::Real();
    }

    bool WaitsFor(Wait::Kind kind) const { return wait.kind == kind; }

    bool IsDueThisFrame() {
        // Frame times do not add up exactly; without slack, a wait of thirty frames' time might take thirty-one.
        constexpr double SLACK = 1e-5;
        // Frames(1) begun in frame 10 is due in frame 11. Even Seconds(0) needs a later frame, so
        // a loop around it cannot spin within one.
        const auto framesWaited = static_cast<double>(Time::FrameCount() - frame);
        switch (wait.kind) {
            case Wait::Kind::Frames: return framesWaited >= wait.amount;
            case Wait::Kind::Seconds: return framesWaited > 0 && Time::Now() + SLACK >= wait.amount;
            case Wait::Kind::RealSeconds: return framesWaited > 0 && Time::Real() + SLACK >= wait.amount;
            case Wait::Kind::Condition: return ConditionHolds();
            default: return false;
        }
    }

    void Step() {
        if (IsOver() || paused) return;
        // While this is set, Stop leaves the coroutine in place, since destroying one that is
        // running is undefined behaviour.
        stepping = true;
        waiting.resume();
        stepping = false;
        // The promise has caught the root's exception, so it is thrown again here, where Guarded
        // can handle it.
        if (root.coroutine.done()) Guarded([&] { root.await_resume(); }, owner);
        // For a task that was stopped during its own step, this second Stop is the one that
        // destroys the coroutine.
        if (root.coroutine.done() || IsOver()) Stop();
    }

    void Stop() {
        Retire();
        if (!stepping) root = {};
    }

    Component* const owner;
    bool paused = false;

private:
    bool ConditionHolds() {
        bool holds = false;
        // A condition that throws ends the task, and the result stays false, so it is not stepped.
        if (!Guarded([&] { holds = wait.condition(); }, owner)) Stop();
        return holds;
    }

    Task root;
    Task::Coroutine waiting;
    Wait wait;
    int64_t frame = 0;
    bool stepping = false;
};

namespace {

struct State {
    // Held by pointer, so that a run keeps its address when the list grows; promises point
    // straight at it.
    std::vector<std::unique_ptr<TaskRun>> runs;
};

/// Visits the runs that are under way now; the visit may start and stop others.
template <class Visit>
void ForEachRun(Visit visit) {
    const auto& runs = Global<State>().runs;
    // Goes by index and a count fixed beforehand: a task started during the visit may reallocate
    // the vector, and is itself left for the next visit.
    for (size_t i = 0, count = runs.size(); i < count; ++i) {
        if (!runs[i]->IsOver()) visit(*runs[i]);
    }
}

}  // namespace

std::coroutine_handle<> Task::promise_type::ResumeCaller::await_suspend(Coroutine finished) const noexcept {
    const promise_type& promise = finished.promise();
    // A nested task that ends resumes its caller at once. A root has no caller, and a stopped run
    // must not go on, so both return to Step.
    if (promise.caller && !promise.run->IsOver()) return promise.caller;
    return std::noop_coroutine();
}

Task& Task::operator=(Task&& other) noexcept {
    // The former coroutine is destroyed as this local goes out of scope, when the new one is
    // already in place.
    const Task old(std::exchange(coroutine, std::exchange(other.coroutine, {})));
    return *this;
}

Task::~Task() {
    if (coroutine) coroutine.destroy();
}

Task::Coroutine Task::await_suspend(Coroutine caller) const {
    coroutine.promise().caller = caller;
    // Sharing the run lets a wait in the nested task suspend the whole chain.
    coroutine.promise().run = caller.promise().run;
    return coroutine;
}

void Task::await_resume() const {
    if (coroutine && coroutine.promise().failure) std::rethrow_exception(coroutine.promise().failure);
}

void Wait::await_suspend(Task::Coroutine waiting) const {
    waiting.promise().run->Suspend(waiting, *this);
}

Wait NextFrame() {
    return Frames(1);
}

Wait Frames(int count) {
    return {Wait::Kind::Frames, static_cast<double>(count)};
}

Wait Seconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}

Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}

Wait Until(std::function<bool()> condition) {
    return {.kind = Wait::Kind::Condition, .condition = std::move(condition)};
}

Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

void TaskHandle::Stop() const {
    if (run) run->Stop();
}

void TaskHandle::SetPaused(bool paused) const {
    if (run) run->paused = paused;
}

Wait TaskHandle::operator co_await() const {
    return Until([run = run] { return !run; });
}

TaskHandle Tasks::Start(Task task, Component* owner) {
    // Nothing to run, or a dead owner: the task is dropped unstarted and the handle is empty.
    if (task.await_ready() || (owner && !owner->Life().IsAlive())) return {};
    TaskRun& run = *Global<State>().runs.emplace_back(std::make_unique<TaskRun>(std::move(task), owner));
    run.Step();
    return TaskHandle(run);
}

void Tasks::StopAllOf(const Component& owner) {
    ForEachRun([&](TaskRun& run) {
        if (run.owner == &owner) run.Stop();
    });
}

void Tasks::Resume(Moment moment) {
    std::erase_if(Global<State>().runs, [](const auto& run) { return run->IsOver(); });
    ForEachRun([moment](TaskRun& run) {
        const bool due = moment == Moment::Frame        ? run.IsDueThisFrame()
                         : moment == Moment::EndOfFrame ? run.WaitsFor(Wait::Kind::EndOfFrame)
                                                        : run.WaitsFor(Wait::Kind::PhysicsStep);
        if (due) run.Step();
    });
}

void Tasks::StopAll() {
    ForEachRun([](TaskRun& run) { run.Stop(); });
}

}  // namespace engine::inline core
