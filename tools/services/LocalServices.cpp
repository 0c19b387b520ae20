/*
 * Runs an HTTP server on loopback, with a listening thread of its own. The constructor binds the
 * port before it starts that thread, and returns once the server is running. A request is first
 * recorded and matched to a fault, then answered by that fault, by a fixed acknowledgement or from
 * the folder. One mutex guards the faults, the recorded requests and the stop flag, which the
 * destructor raises to cut delays short before it joins the thread.
 */
#include "tools/services/LocalServices.h"

#include <fmt/format.h>
#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/core/Strings.h"
#include "engine/platform/Files.h"

namespace tools::inline services {
namespace {

constexpr const char* HOST = "127.0.0.1";
constexpr const char* JSON_TYPE = "application/json";
constexpr const char* RUBBISH = "{\"info\": <html>\xFF\xFE not what you asked for";

const char* ContentTypeOf(const std::filesystem::path& file) {
    if (file.extension() == ".json") return JSON_TYPE;
    return file.extension() == ".html" ? "text/html" : "application/octet-stream";
}

}  // namespace

class LocalServices::Server {
public:
    explicit Server(Options asked) : options(std::move(asked)) {
        if (!std::filesystem::is_directory(options.folder)) {
            throw std::runtime_error(fmt::format("There is no folder {}", options.folder.string()));
        }
        const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
            Handle(request, response);
        };
        http.Get(".*", handler).Post(".*", handler);
        // An idle connection would hold up the shutdown.
        http.set_keep_alive_max_count(1);
        Bind();
        // Binding came first, on the caller's thread, so a failure there reaches the caller as an
        // exception and the port is settled before a request is handled. The wait below keeps an
        // early `stop()` from coming before the server runs, which would leave the join hanging.
        thread = std::thread([this] { http.listen_after_bind(); });
        while (!http.is_running()) std::this_thread::yield();
    }

    ~Server() {
        {
            // Set under the mutex, so that a request about to wait cannot check the flag, miss the
            // notification and sleep out its whole delay.
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        stopped.notify_all();
        http.stop();
        thread.join();
    }

    int Port() const { return options.port; }

    void SetFaults(std::vector<Fault> faults) {
        const std::lock_guard lock(mutex);
        options.faults = std::move(faults);
    }

    std::vector<ReceivedRequest> Requests() {
        const std::lock_guard lock(mutex);
        return requests;
    }

private:
    void Bind() {
        // The library's default would let two servers share a port without a word.
        http.set_socket_options([](int socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        const int asked = options.port;
        if (asked == 0) options.port = http.bind_to_any_port(HOST);
        // With 0 asked for, the port found has replaced it in `options` and only a negative result
        // is a failure; otherwise this condition does the binding itself.
        if (asked == 0 ? options.port < 0 : !http.bind_to_port(HOST, asked)) {
            throw std::runtime_error(fmt::format("Cannot listen on {}:{}", HOST, asked));
        }
    }

    void Handle(const httplib::Request& request, httplib::Response& response) {
        // The branches below are in order of precedence: a fault with both status 503 and rubbish
        // answers 503. One with only a delay falls through to the normal answer, late.
        const Fault fault = Receive(request);
        if (fault.status != 0) {
            response.status = fault.status;
            response.set_content(fmt::format(R"({{"error":"status {}"}})", fault.status), JSON_TYPE);
        } else if (!fault.redirect.empty()) {
            response.set_redirect(fault.redirect);
        } else if (fault.rubbish) {
            response.set_content(RUBBISH, JSON_TYPE);
        } else if (request.path == EVENT_PATH || request.path == AD_TRACKER_PATH) {
            response.set_content(R"({"ok":true})", JSON_TYPE);
        } else {
            ServeFile(request.path, response);
        }
    }

    /// Records the request, sits out its delay, and tells how it is to be answered.
    Fault Receive(const httplib::Request& request) {
        ReceivedRequest received{request.method, request.target, request.get_header_value("Content-Type"),
                                 request.body};
        // The library keeps multipart fields apart from the body, so each is noted by size, as in
        // "[log: a.txt, 12 bytes]".
        for (const auto& [field, file] : request.files) {
            received.body += fmt::format("[{}: {}, {} bytes]", field, file.filename, file.content.size());
        }

        // Held during the callback, which therefore must not call `Requests()` or `SetFaults()`:
        // the mutex is not recursive.
        std::unique_lock lock(mutex);
        if (options.onRequest) options.onRequest(received);
        requests.push_back(std::move(received));
        Fault fault;
        // No early exit, so the last match wins; without a match the default fault changes
        // nothing. The copy stays valid if the faults are replaced during the wait.
        for (const Fault& candidate : options.faults) {
            if (request.path.starts_with(candidate.prefix)) fault = candidate;
        }
        // Waiting releases the mutex, so a delayed request does not hold up the others.
        stopped.wait_for(lock, fault.delay, [this] { return stopping; });
        return fault;
    }

    void ServeFile(const std::string& path, httplib::Response& response) const {
        // Normalised as an absolute path, it has no ".." left to climb out of the folder with.
        const auto file = options.folder / std::filesystem::path('/' + path).lexically_normal().relative_path();
        if (std::filesystem::is_regular_file(file)) {
            std::string body = engine::Files::Read(file).value();
            // So that a configuration can point back at these services, whatever port they got.
            if (file.extension() == ".json")
                body = engine::Strings::Replace(body, "{services}", fmt::format("http://{}:{}", HOST, Port()));
            response.set_content(body, ContentTypeOf(file));
        } else {
            response.status = 404;
            response.set_content(R"({"error":"not found"})", JSON_TYPE);
        }
    }

    Options options;
    std::mutex mutex;
    std::condition_variable stopped;
    bool stopping = false;
    std::vector<ReceivedRequest> requests;
    httplib::Server http;
    std::thread thread;
};

LocalServices::LocalServices(Options options) : server(std::make_unique<Server>(std::move(options))) {}

// Defaulted here, where `Server` is complete, as `unique_ptr` needs to delete it.
LocalServices::~LocalServices() = default;

std::string LocalServices::Url() const {
    return fmt::format("http://{}:{}/", HOST, server->Port());
}

void LocalServices::SetFaults(std::vector<Fault> faults) {
    server->SetFaults(std::move(faults));
}

std::vector<ReceivedRequest> LocalServices::Requests() const {
    return server->Requests();
}

}  // namespace tools::inline services
