#include "sdk/core/SdkCoreModule.h"

namespace sdk::inline core {

void StartSdkCoreModule() {}

}  // namespace sdk::inline core
