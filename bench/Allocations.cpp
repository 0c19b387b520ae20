/*
 * Replaces the global allocation operators so that calls to `operator new` are counted for each
 * thread separately.
 */
#include "bench/Allocations.h"

#include <cstdlib>
#include <new>

namespace {
thread_local std::size_t allocations = 0;
}

std::size_t bench::Allocations() {
    return allocations;
}

void* operator new(std::size_t size) {
    ++allocations;
    // malloc(0) may return null, which would look like a lack of memory.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
