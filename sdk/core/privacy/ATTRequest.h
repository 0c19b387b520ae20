#pragma once

#include <functional>

namespace sdk::inline core {

/// The request for permission to track, which only iOS has. Here nobody is asked, so no callback is ever called.
class ATTRequest {
public:
    using Callback = std::function<void(int status)>;

    static void Request(const Callback&) {}
    static void GetStatus(const Callback&) {}
};

}  // namespace sdk::inline core
