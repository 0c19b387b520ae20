#pragma once

namespace game::inline frame {

void StartGameAudioModule();

}  // namespace game::inline frame
