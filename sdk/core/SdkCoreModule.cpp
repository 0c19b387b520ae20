/*
 * Registers the core package's component types with the engine, then adds its version provider.
 */
#include "sdk/core/SdkCoreModule.h"

#include "engine/content/ContentTypes.h"
#include "sdk/core/FileWrapper.h"
#include "sdk/core/Orvanta.h"
#include "sdk/core/debug/PackageVersions.h"
#include "sdk/core/native/OrvaTools.h"
#include "sdk/core/widgets/Markers.h"
#include "sdk/core/widgets/ParentalGate.h"

namespace sdk::inline core {

void StartSdkCoreModule() {
    ContentTypes::AddComponents<Orvanta, FileWrapper, OrvaTools, IntroSceneController, CanvasHelper, ParentalGate,
                                ParentalGateButtonLock>();
    // The list in PackageVersions takes ownership. The rows reach the console only if this runs
    // before PackageVersions::Init walks that list.
    PackageVersions::AddProvider(std::make_unique<OrvantaBasePackageVersions>());
}

}  // namespace sdk::inline core
