#pragma once

#include "engine/core/App.h"
#include "sdk/Sdk.h"

namespace sdk::inline core {

/// Carries the callbacks of native layers and outside SDKs onto the main thread.
class MainThreadExecutor {
public:
    /// From any thread. Actions run at the start of the next frame, first in first out; an empty one is skipped.
    static void Execute(std::function<void()> action) {
        if (action) App::Post(std::move(action));
    }
};

}  // namespace sdk::inline core
