/*
 * Starts each frame's input in a fixed order, as `Pointers::Dispatch` reads the touches that
 * `InputFeed::Advance` has just published; pausing cancels input.
 */
#include "engine/input/InputModule.h"

#include "engine/core/App.h"
#include "engine/input/InputFeed.h"
#include "engine/input/Pointers.h"

namespace engine::inline input {

void StartInputModule() {
    App::OnPause()
        .Subscribe([](bool paused) {
            if (paused) InputFeed::CancelAll();
        })
        .Detach();
    App::On(Phase::Input, [] {
        InputFeed::Advance();
        Pointers::Dispatch();
    });
}

}  // namespace engine::inline input
