#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tools::inline services {

struct ReceivedRequest {
    std::string method;
    /// The path and the query, as they were sent.
    std::string target;
    std::string contentType;
    std::string body;
};

/// A way to answer badly, for every path that starts with `prefix`.
struct Fault {
    std::string prefix = "/";
    std::chrono::milliseconds delay{};
    /// When not 0, this status with a JSON body in place of the answer.
    int status = 0;
    /// The answer is a text that starts like JSON and is none.
    bool rubbish = false;
    /// When not empty, the answer sends the client to this address.
    std::string redirect;
};

/// A stand-in for the maker's web services, on loopback. The event and ad-tracker endpoints accept whatever they are
/// sent; any other path is answered with the file of that name in a folder, which is how configurations are served.
class LocalServices {
public:
    static constexpr const char* EVENT_PATH = "/v3/insert/temp_event";
    static constexpr const char* AD_TRACKER_PATH = "/ad_tracker";

    struct Options {
        std::filesystem::path folder;
        /// 0 for any free port.
        int port = 0;
        std::vector<Fault> faults;
        /// Called for one request at a time, on the server's threads.
        std::function<void(const ReceivedRequest&)> onRequest;
    };

    /// Serves until it is destroyed. Throws std::runtime_error when the folder is missing or the port is taken.
    explicit LocalServices(Options options);
    ~LocalServices();

    /// "http://127.0.0.1:PORT/"
    std::string Url() const;
    /// Of the faults that match a path, the last one counts.
    void SetFaults(std::vector<Fault> faults);
    std::vector<ReceivedRequest> Requests() const;

private:
    class Server;

    std::unique_ptr<Server> server;
};

}  // namespace tools::inline services
