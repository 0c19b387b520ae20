#pragma once

/// SIGTERM and SIGINT as a request to quit, so that the game saves before it ends.
namespace engine::inline platform::QuitSignal {

/// Starts catching both.
void Install();
bool IsRaised();

}  // namespace engine::inline platform::QuitSignal
