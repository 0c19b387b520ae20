#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine::inline platform {

struct HttpRequest {
    /// One file of a multipart form.
    struct FormFile {
        std::string field;
        std::string fileName;
        std::string contentType;
        std::string contents;
    };

    /// http or https, also after redirects. Any other address, an empty one too, fails without opening a socket.
    std::string url;
    std::string method = "GET";
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    /// Sent in place of `body` when there are any.
    std::vector<FormFile> form;
    std::chrono::milliseconds timeout = std::chrono::seconds(60);
    std::size_t maxResponseSize = 16 << 20;
};

struct HttpResponse {
    /// 0 when no whole answer came.
    int status = 0;
    std::string body;
    /// Empty exactly when the status is 2xx.
    std::string error;

    bool Succeeded() const { return error.empty(); }
};

/// A request under way, to be polled once a frame. Dropping it abandons the request.
class HttpCall {
public:
    explicit HttpCall(HttpRequest request);
    HttpCall(HttpCall&&) = default;
    HttpCall& operator=(HttpCall&&) = default;

    /// Changes only between frames. An address that cannot be used is done from the start.
    bool IsDone() const { return progress->done; }
    /// Meaningful once done.
    const HttpResponse& Response() const { return progress->response; }

private:
    struct Progress {
        bool done = false;
        HttpResponse response;
    };

    std::shared_ptr<Progress> progress = std::make_shared<Progress>();
};

/// The web client. Transfers run on a thread of their own; everything here is for the main thread.
class Http {
public:
    using Callback = std::function<void(HttpResponse)>;

    /// `onDone` runs on the main thread in a later frame, unless the app ends first.
    static void Send(HttpRequest request, Callback onDone = {});
};

}  // namespace engine::inline platform
