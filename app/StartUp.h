#pragma once

namespace app {

/// Runs every module's start-up hook, lowest layer first. Call it once, before the first scene.
void RunStartUpHooks();

}  // namespace app
