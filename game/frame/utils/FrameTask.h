#pragma once

#include <memory>

#include "game/frame/Singleton.h"

namespace game::inline frame {

/// Owns the frame tasks, on an object that survives scene changes.
class FrameTaskRunner final : public MonoSingleton<FrameTaskRunner> {
public:
    void OnCreated() override;

private:
    friend class FrameTask;
};

/// A routine that outlives whoever started it, and scene changes too, so it must hold everything by `Handle`. It takes
/// its first step in the frame after `Start`. Dropping a running `FrameTask` leaves the routine running. Once the
/// runner has gone, at quit, it does nothing.
class FrameTask {
public:
    FrameTask() = default;
    explicit FrameTask(Task routine, bool autoStart = true);
    FrameTask(FrameTask&&) noexcept = default;
    FrameTask& operator=(FrameTask&& other) noexcept;
    ~FrameTask();

    /// After `Stop`, the routine goes on from where it stands.
    void Start();
    void Stop();
    /// A wait that is under way still runs out.
    void Pause() { SetPaused(true); }
    void Resume() { SetPaused(false); }

    bool IsRunning() const { return state && state->run.IsRunning() && !state->stopped; }
    bool IsPaused() const { return state && state->paused; }

    /// Raised when the routine ends by itself, never by `Stop`.
    Event<>& OnFinish() { return state->finished; }

private:
    struct FrameTaskState {
        Task routine;
        TaskHandle run;
        Event<> finished;
        bool paused = false;
        bool stopped = false;
    };

    static Task Wrap(std::shared_ptr<FrameTaskState> state);
    void SetPaused(bool paused);

    std::shared_ptr<FrameTaskState> state;
};

}  // namespace game::inline frame
