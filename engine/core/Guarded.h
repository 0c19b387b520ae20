#pragma once

#include <utility>

namespace engine::inline core {

class Component;

/// Logs the exception being handled, naming the component it came from if there is one.
void LogCurrentException(const Component* source = nullptr);

/// Runs `work`; if it throws, logs the exception and returns false, so that the frame goes on.
template <class Work>
bool Guarded(Work&& work, const Component* source = nullptr) {
    try {
        std::forward<Work>(work)();
        return true;
    } catch (...) {
        LogCurrentException(source);
        return false;
    }
}

}  // namespace engine::inline core
