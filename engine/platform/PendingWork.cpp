#include "engine/platform/PendingWork.h"

#include <condition_variable>
#include <mutex>
#include <set>

namespace engine::inline platform {
namespace {

struct Registry {
    std::mutex mutex;
    std::condition_variable ended;
    std::set<const PendingWork*> awaited;
};

// Not a Global: any thread may use it, and it is empty whenever no app is running.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

PendingWork::PendingWork() {
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    registry.awaited.insert(this);
}

PendingWork::~PendingWork() {
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    registry.awaited.erase(this);
    registry.ended.notify_all();
}

bool PendingWork::Settle(std::chrono::milliseconds limit) {
    Registry& registry = TheRegistry();
    std::unique_lock lock(registry.mutex);
    const bool settled = registry.ended.wait_for(lock, limit, [&] { return registry.awaited.empty(); });
    registry.awaited.clear();
    return settled;
}

}  // namespace engine::inline platform
