#include "game/frame/FrameModule.h"

namespace game::inline frame {

void StartFrameModule() {}

}  // namespace game::inline frame
