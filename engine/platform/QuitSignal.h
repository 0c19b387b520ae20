#pragma once

/// SIGTERM and SIGINT as a request to quit, so that the game saves before it ends. A reader of the log that goes away
/// (SIGPIPE) ends nothing: the game plays on, and saves as usual.
namespace engine::inline platform::QuitSignal {

/// Starts catching the first two and ignoring the third.
void Install();
bool IsRaised();

}  // namespace engine::inline platform::QuitSignal
