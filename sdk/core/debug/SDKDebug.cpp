#include "sdk/core/debug/SDKDebug.h"

#include <fmt/format.h>

#include "engine/core/Enum.h"
#include "engine/core/Global.h"
#include "engine/core/WallClock.h"
#include "sdk/core/SavedData.h"

namespace sdk::inline core {
namespace {

struct State {
    std::vector<ServiceName> services;
    Event<ServiceName> onServiceAdded;
    Event<const SDKLog&> onLog;
};

}  // namespace

void SDKDebug::InitDebugService(ServiceName service) {
    Global<State>().services.push_back(service);
    OnServiceAdded().Raise(service);
}

void SDKDebug::Log(ServiceName service, std::string message) {
    OnLog().Raise({service, std::move(message), WallClock::Now()});
}

bool SDKDebug::IsServiceInTestMode(ServiceName service) {
    return SavedData::GetInt(TestModeKey(service)) == 1;
}

std::string SDKDebug::TestModeKey(ServiceName service) {
    return fmt::format("SDKDebugging_{}_enabled", EnumName(service));
}

const std::vector<ServiceName>& SDKDebug::Services() {
    return Global<State>().services;
}

Event<ServiceName>& SDKDebug::OnServiceAdded() {
    return Global<State>().onServiceAdded;
}

Event<const SDKLog&>& SDKDebug::OnLog() {
    return Global<State>().onLog;
}

}  // namespace sdk::inline core
