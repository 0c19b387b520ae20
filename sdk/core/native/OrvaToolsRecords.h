#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/Sdk.h"

namespace sdk::inline core {

/// One event from the native layer.
struct OrvaToolsEventData {
    static constexpr std::string_view EVENT_ON_RECEIVED_DEVICE_APP_SET_ID = "receivedDeviceAppSetId";
    static constexpr std::string_view EVENT_ON_RECEIVED_INSTALL_REFERER = "receivedInstallReferer";
    /// Its value is the JSON of an OrvaToolsAsyncData.
    static constexpr std::string_view EVENT_ON_RECEIVED_VALUE_ASYNC = "receivedAsyncValue";
    static constexpr std::string_view EVENT_ON_RECEIVED_ANR = "receivedANR";

    std::string key;
    std::string value;

    void Describe(Fields& fields);
};

/// One answer of the asynchronous store.
struct OrvaToolsAsyncData {
    static constexpr std::string_view EVENT_GET = "get";
    static constexpr std::string_view EVENT_SET = "set";
    static constexpr std::string_view EVENT_REMOVE = "remove";

    std::string operation;
    std::string key;
    std::string value;

    void Describe(Fields& fields);
};

/// The campaign that led to this install. A part that was not given is empty.
struct InstallRefererData {
    static constexpr std::string_view SAVED_DATA_KEY = "install_referrer_json";

    std::string name;
    std::string medium;
    std::string source;

    /// From "utm_campaign=…&utm_medium=…&utm_source=…". Of a key that is given twice the last value counts.
    static InstallRefererData Parse(std::string_view referrer);
    static std::optional<InstallRefererData> TryGetFromSavedData();

    std::string ToString() const;
    void Describe(Fields& fields);
};

/// That one of the maker's apps advertised another.
struct InstallTrackerData {
    /// Unix seconds.
    std::int64_t timestamp = 0;
    std::string keyword;
    /// The bundle ids of the app that advertised and of the app that was advertised.
    std::string source;
    std::string target;
    std::string referrer;

    /// A record made now, by this app.
    static InstallTrackerData Create(std::string keyword, std::string target, std::string referrer);

    void Describe(Fields& fields);
};

}  // namespace sdk::inline core
