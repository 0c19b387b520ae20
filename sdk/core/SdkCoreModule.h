#pragma once

namespace sdk::inline core {

/// Registers the SDK's components and services with the engine. Runs once, before the first scene.
void StartSdkCoreModule();

}  // namespace sdk::inline core
