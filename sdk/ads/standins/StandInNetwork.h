#pragma once

#include <functional>
#include <set>
#include <string>

#include "sdk/Sdk.h"

namespace sdk::inline ads {

/// How a stand-in behaves: it loads and shows; has nothing to load; loads but then has nothing to show; or accepts a
/// show and then reports that it failed.
BOOST_DEFINE_ENUM_CLASS(StandInScript, show, nofill, refuse, fail)

/// What all stand-ins for outside ad networks do, whatever their SDKs call it. Reports come a frame or more later.
class StandInNetwork {
public:
    enum class Report { Loaded, NoFill, Opened, FailedToShow, Completed, Closed };
    using Reporter = std::function<void(Report)>;

    /// Its script is the setting "standin_" + name.
    explicit StandInNetwork(std::string name);

    void Load(std::string_view type, Reporter reporter);
    bool IsReady(std::string_view type) const;
    /// Puts up the placeholder and pauses the app under it, as a real ad does.
    void Show(std::string_view type, Reporter reporter);

private:
    std::string name;
    StandInScript script;
    std::set<std::string, std::less<>> loaded;
};

}  // namespace sdk::inline ads
