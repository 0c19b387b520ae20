#pragma once

namespace engine::inline audio {

void StartAudioModule();

}  // namespace engine::inline audio
