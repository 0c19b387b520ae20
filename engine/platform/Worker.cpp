/*
 * Runs queued jobs on one thread, which the first Add starts. A job stays at the front of the list
 * while it runs, so an empty list means that nothing is waiting or running, and that is what Drain
 * waits for.
 */
#include "engine/platform/Worker.h"

#include "engine/core/Guarded.h"

namespace engine::inline platform {

Worker::~Worker() {
    Drain();
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    if (thread.joinable()) thread.join();
}

void Worker::Add(std::function<void()> job) {
    {
        const std::lock_guard lock(mutex);
        jobs.emplace_back().run = std::move(job);
        if (!thread.joinable()) thread = std::thread(&Worker::Serve, this);
    }
    changed.notify_all();
}

void Worker::Drain() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return jobs.empty(); });
}

void Worker::Serve() {
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return stopping || !jobs.empty(); });
        if (jobs.empty()) return;
        // A list keeps this reference valid while other threads append.
        Job& job = jobs.front();
        lock.unlock();
        Guarded(job.run);
        // Destroys the job's captures while the mutex is free, so that their destructors may call
        // Add.
        job.run = nullptr;
        lock.lock();
        jobs.pop_front();
        changed.notify_all();
    }
}

}  // namespace engine::inline platform
