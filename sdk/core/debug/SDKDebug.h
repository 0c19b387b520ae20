#pragma once

#include <boost/describe/enum.hpp>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "sdk/Sdk.h"

namespace sdk::inline core {

/// The services that the developer console can debug. The names are part of save keys; the gaps are reserved.
enum class ServiceName {
    OrvaAds = 0,
    KidSafeAds = 2,
    KidsAds = 3,
    AdMediation = 4,
    StatsTracker = 6,
    Club = 8,
    OrvaTools = 9,
    DeepLinking = 13,
    EngineAnalytics = 15,
    OrvaPulse = 19,
};
BOOST_DESCRIBE_ENUM(ServiceName, OrvaAds, KidSafeAds, KidsAds, AdMediation, StatsTracker, Club, OrvaTools, DeepLinking,
                    EngineAnalytics, OrvaPulse)

struct SDKLog {
    ServiceName service;
    std::string message;
    DateTime time;
};

/// Per-service debugging, switched from the developer console.
class SDKDebug {
public:
    /// Gives the service an on/off row in the console.
    static void InitDebugService(ServiceName service);
    static void Log(ServiceName service, std::string message);
    static bool IsServiceInTestMode(ServiceName service);

    // For the console

    /// The save key of the service's switch, which is on when it holds 1.
    static std::string TestModeKey(ServiceName service);
    /// Those registered so far, in order.
    static const std::vector<ServiceName>& Services();
    static Event<ServiceName>& OnServiceAdded();
    static Event<const SDKLog&>& OnLog();
};

}  // namespace sdk::inline core
