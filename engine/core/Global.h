#pragma once

namespace engine::inline core {

namespace detail {
/// Remembers how to end one global's life.
void OnResetGlobals(void (*reset)());
}  // namespace detail

/// The one `State` of this run of the app, made at first use. Static facades keep all their state in one, so that a
/// fresh app starts from nothing. Main thread only: hand other threads a reference.
template <class State>
State& Global() {
    static constinit State* state = nullptr;
    if (!state) [[unlikely]] {
        state = new State();
        detail::OnResetGlobals([] {
            delete state;
            state = nullptr;
        });
    }
    return *state;
}

/// Destroys every global, the newest first.
void ResetGlobals();

}  // namespace engine::inline core
