#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/Handle.h"

namespace engine::inline core {

class Component;
class TaskRun;

/// A routine that waits across frames. It does nothing until it is started (`Component::Start`, `Tasks::Start`) or
/// awaited by another task. Take parameters by value, and never make one from a capturing lambda.
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ResumeCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Coroutine finished) const noexcept;
        };

        Task get_return_object() { return Task(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ResumeCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }

        TaskRun* run = nullptr;
        Coroutine caller;
        std::exception_ptr failure;
    };

    Task() = default;
    Task(Task&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
    Task& operator=(Task&& other) noexcept;
    ~Task();

    /// Awaiting a task runs it to its end as part of the awaiting one.
    bool await_ready() const { return !coroutine || coroutine.done(); }
    Coroutine await_suspend(Coroutine caller) const;
    void await_resume() const;

private:
    friend class TaskRun;

    explicit Task(Coroutine coroutine) : coroutine(coroutine) {}

    Coroutine coroutine;
};

/// What a task awaits; made by the functions below.
struct [[nodiscard]] Wait {
    enum class Kind { Frames, Seconds, RealSeconds, Condition, EndOfFrame, PhysicsStep };

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    void await_suspend(Task::Coroutine waiting) const;
    void await_resume() const {}

    Kind kind = Kind::Frames;
    double amount = 0;
    std::function<bool()> condition;
};

Wait NextFrame();
Wait Frames(int count);
/// Game time. Like the next one it lasts at least until the next frame.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
/// Tested at once and then every frame.
Wait Until(std::function<bool()> condition);
Wait EndOfFrame();

/// A weak reference to a started task. Dropping it leaves the task running; awaiting it waits for the task's end.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(Handle<TaskRun> run) : run(run) {}

    bool IsRunning() const { return run != nullptr; }
    /// Ends the task where it waits. One that stops itself runs on to its next wait.
    void Stop() const;
    /// A paused task's wait runs out as usual, but the task goes on only once it is no longer paused.
    void SetPaused(bool paused) const;

    Wait operator co_await() const;

private:
    Handle<TaskRun> run;
};

/// Runs the tasks. A task runs up to its first wait inside the call that starts it; a failure ends that task only and
/// is logged.
class Tasks {
public:
    /// Without an owner, the task outlives objects and scenes.
    static TaskHandle Start(Task task, Component* owner = nullptr);
    static void StopAllOf(const Component& owner);

private:
    friend class App;

    enum class Moment { Frame, EndOfFrame, PhysicsStep };

    static void Resume(Moment moment);
    static void StopAll();
};

}  // namespace engine::inline core
