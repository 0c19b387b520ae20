#pragma once

#include "app/Application.h"

namespace app {

/// Plays the game in a window until that is closed or the process is told to end. Throws, with one line for the user,
/// if the game cannot start or go on.
void PlayInWindow(Options options, bool fullscreen);

}  // namespace app
