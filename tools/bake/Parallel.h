#pragma once

#include <cstddef>
#include <functional>

namespace tools::inline bake {

/// Calls `work` for every index below `count`, on as many cores as are spare, so calls may nest.
/// If any of them throws, the rest still run and the first exception is thrown again at the end.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace tools::inline bake
