#pragma once

#include <chrono>

namespace engine::inline platform {

/// Marks, for as long as it lives, background work that will end soon: a worker's job or a loopback request.
class PendingWork {
public:
    PendingWork();
    ~PendingWork();
    PendingWork(const PendingWork&) = delete;
    PendingWork& operator=(const PendingWork&) = delete;

    /// Waits until no such work is left, and tells whether that came about within `limit`. Called before each frame,
    /// it makes results arrive in the same frame on every run. Work that has outlasted one wait is not waited for
    /// again, so a server that never answers costs one wait, not one a frame.
    static bool Settle(std::chrono::milliseconds limit = std::chrono::seconds(2));
};

}  // namespace engine::inline platform
