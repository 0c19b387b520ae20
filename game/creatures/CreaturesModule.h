#pragma once

namespace game::inline creatures {

void StartCreaturesModule();

}  // namespace game::inline creatures
