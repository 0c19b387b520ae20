#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>

namespace engine::inline platform {

/// The thread on which a window's graphics context is current, and on which every graphics call is made. It runs
/// what the game thread posts in the order posted, so that the game thread can go on with the next frame while the
/// driver draws this one. At most one frame is in flight.
///
/// Commands own what they need: anything they point to must stay untouched by the game thread until they have run.
/// A command that throws does not stop those after it; the first failure is thrown on the game thread by the next
/// AwaitFrame(), PostFrame() or Wait(), and one still untaken when the thread stops is logged.
class RenderThread {
public:
    using Command = std::function<void()>;

    /// `enter` runs first on the new thread, and `leave` last, once all else has run. If `enter` throws, nothing
    /// posted runs: each command fails with what it threw.
    RenderThread(Command enter, Command leave);
    /// Runs what was posted, then stops.
    ~RenderThread();
    RenderThread(const RenderThread&) = delete;
    RenderThread& operator=(const RenderThread&) = delete;

    /// Queues it behind what was posted before. Never waits.
    void Post(Command command);
    /// Waits until the frame posted before has been drawn.
    void AwaitFrame();
    /// Queues the drawing of a frame, after AwaitFrame().
    void PostFrame(Command command);
    /// Waits until all that was posted has run.
    void Wait();

    /// Runs it there and gives back its result, once all posted before it has run.
    template <class F>
    std::invoke_result_t<F&> Call(F function) {
        using Result = std::invoke_result_t<F&>;
        if constexpr (std::is_void_v<Result>) {
            Post([&] { function(); });
            Wait();
        } else {
            std::optional<Result> result;
            Post([&] { result.emplace(function()); });
            Wait();
            return std::move(*result);
        }
    }

    /// CPU time that the thread has used so far.
    std::chrono::nanoseconds CpuTime();

private:
    struct Queued {
        Command run;
        bool isFrame;
    };

    void Serve(const Command& leave);
    /// With the lock held.
    void ThrowFailure();

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Queued> queue;
    bool running = false, frameInFlight = false, stopping = false;
    std::exception_ptr failure;
    std::thread thread;
};

}  // namespace engine::inline platform
