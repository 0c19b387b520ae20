/*
 * Hands out indices from one shared counter to the calling thread and to the extra threads that a
 * semaphore grants.
 */
#include "tools/bake/Parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <semaphore>
#include <thread>
#include <vector>

namespace tools::inline bake {

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
    // All calls share these permits, 7 on 8 cores, so a nested call that gets none works on its
    // own thread.
    static std::counting_semaphore<> spareCores(std::max(1u, std::thread::hardware_concurrency()) - 1);

    std::atomic<std::size_t> next = 0;
    std::vector<std::exception_ptr> errors(count);
    const auto drain = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (...) {
                errors[index] = std::current_exception();
            }
        }
    };
    {
        // The end of this block joins the threads, so `errors` is complete when it is read.
        std::vector<std::jthread> threads;
        while (threads.size() + 1 < count && spareCores.try_acquire()) {
            threads.emplace_back([&] {
                drain();
                spareCores.release();
            });
        }
        drain();
    }
    for (const std::exception_ptr& error : errors)
        if (error) std::rethrow_exception(error);
}

}  // namespace tools::inline bake
