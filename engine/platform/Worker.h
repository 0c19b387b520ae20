#pragma once

#include <condition_variable>
#include <functional>
#include <list>
#include <mutex>
#include <thread>

#include "engine/platform/PendingWork.h"

namespace engine::inline platform {

/// A background thread that runs jobs one at a time, in the order they were added. A job that throws is logged and the
/// next one runs. Jobs must not touch scenes or Globals; they hand results back with App::Post.
class Worker {
public:
    Worker() = default;
    /// Finishes every job first.
    ~Worker();

    /// From any thread.
    void Add(std::function<void()> job);
    /// Waits until every job has ended.
    void Drain();

private:
    struct Job {
        std::function<void()> run;
        PendingWork pending;
    };

    void Serve();

    std::mutex mutex;
    std::condition_variable changed;
    /// The first is the one running.
    std::list<Job> jobs;
    bool stopping = false;
    std::thread thread;
};

}  // namespace engine::inline platform
