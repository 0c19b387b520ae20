#pragma once

#include <string>
#include <variant>
#include <vector>

#include "sdk/ads/AdServices.h"

namespace sdk::inline ads {

/// The host's objects that some of the library's methods want.
enum class NativeObject { Activity, Context };

using NativeArgument = std::variant<bool, int, std::string, NativeObject, AdOffset>;
using NativeResult = std::variant<std::monostate, std::string, std::vector<std::string>>;

/// The maker's native ad library, the class "com.orvanta.engine.EngineBridge", whose methods are called by name. It
/// answers through `OrvaAds::SendMessage`. Any call may throw.
class INativeAdLibrary {
public:
    virtual ~INativeAdLibrary() = default;
    virtual NativeResult CallStatic(std::string_view method, const std::vector<NativeArgument>& arguments) = 0;
};

}  // namespace sdk::inline ads
