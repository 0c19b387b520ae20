#include "engine/platform/RenderThread.h"

#include <pthread.h>

#include <ctime>

#include "engine/core/Guarded.h"

namespace engine::inline platform {

RenderThread::RenderThread(Command enter, Command leave) {
    queue.push_back({std::move(enter), false});
    thread = std::thread([this, leave = std::move(leave)] { Serve(leave); });
}

RenderThread::~RenderThread() {
    {
        const std::scoped_lock lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    thread.join();
    // What failed in the last commands, such as the last frame's drawing, has no one left to be thrown to.
    if (failure) {
        try {
            std::rethrow_exception(failure);
        } catch (...) {
            LogCurrentException();
        }
    }
}

void RenderThread::Post(Command command) {
    {
        const std::scoped_lock lock(mutex);
        queue.push_back({std::move(command), false});
    }
    changed.notify_all();
}

void RenderThread::AwaitFrame() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return !frameInFlight; });
    ThrowFailure();
}

void RenderThread::PostFrame(Command command) {
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return !frameInFlight; });
        ThrowFailure();
        queue.push_back({std::move(command), true});
        frameInFlight = true;
    }
    changed.notify_all();
}

void RenderThread::Wait() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return queue.empty() && !running; });
    ThrowFailure();
}

std::chrono::nanoseconds RenderThread::CpuTime() {
    clockid_t clock{};
    timespec time{};
    if (pthread_getcpuclockid(thread.native_handle(), &clock) != 0 || clock_gettime(clock, &time) != 0) return {};
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

void RenderThread::ThrowFailure() {
    if (failure) std::rethrow_exception(std::exchange(failure, nullptr));
}

void RenderThread::Serve(const Command& leave) {
    std::unique_lock lock(mutex);
    // Without its context nothing after a failed `enter` may make a graphics call: each fails as `enter` did.
    bool entered = false;
    std::exception_ptr refused;
    while (true) {
        changed.wait(lock, [&] { return !queue.empty() || stopping; });
        if (queue.empty()) break;
        Queued next = std::move(queue.front());
        queue.pop_front();
        running = true;
        lock.unlock();
        std::exception_ptr thrown = refused;
        try {
            if (!refused) next.run();
        } catch (...) {
            thrown = std::current_exception();
            if (!entered) refused = thrown;
        }
        entered = true;
        // What it held, such as a texture's pixels, goes here rather than under the lock.
        next.run = nullptr;
        lock.lock();
        if (thrown && !failure) failure = thrown;
        running = false;
        if (next.isFrame) frameInFlight = false;
        changed.notify_all();
    }
    lock.unlock();
    leave();
}

}  // namespace engine::inline platform
