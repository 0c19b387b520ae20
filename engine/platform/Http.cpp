/*
 * Sends web requests through one libcurl multi handle on a thread of its own and brings the
 * answers back to the main thread. `Refusal` sorts out unusable addresses first. An accepted
 * request becomes a Transfer in `arrivals`, which the mutex guards; the thread moves it to
 * `running`, drives it, and ends it in `Finish`, which posts the callback through App::Post. An
 * HttpCall can be abandoned on the way, a request from `Http::Send` cannot.
 */
#include "engine/platform/Http.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <list>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/core/App.h"
#include "engine/core/Global.h"
#include "engine/platform/PendingWork.h"
#include "engine/platform/Uri.h"

namespace engine::inline platform {
namespace {

constexpr const char* PROTOCOLS = "http,https";
constexpr long MAX_REDIRECTS = 8;
// The longest sleep between two looks for abandoned transfers, as dropping an HttpCall wakes
// nobody.
constexpr int IDLE_POLL_MS = 1000;

template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* pointer) { Free(pointer); })>;

/// Answers, on the transfer thread, whether nobody wants the response any more.
using AbandonedTest = std::function<bool()>;

std::optional<HttpResponse> Refusal(const std::string& url) {
    if (url.empty()) return HttpResponse{.error = "The address is empty"};
    if (const std::optional<Uri> uri = Uri::Parse(url); uri && uri->IsWeb()) return std::nullopt;
    return HttpResponse{.error = "The address is not an http or https address"};
}

// Needs an address that `Refusal` has let through, as the parsed Uri is used unchecked. libcurl
// keeps `this` and pointers into `request`, so a Transfer must not move: it lives in a list, whose
// nodes stay put when spliced.
class Transfer {
public:
    Transfer(HttpRequest asked, Http::Callback onDone, AbandonedTest isAbandoned)
        : request(std::move(asked)), onDone(std::move(onDone)), isAbandoned(std::move(isAbandoned)) {
        // Counted as PendingWork, so that `Settle` waits for it, and sent past any proxy.
        if (Uri::Parse(request.url)->IsLoopback()) {
            pending.emplace();
            Set(CURLOPT_NOPROXY, "*");
        }
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, PROTOCOLS);
        // Redirects are held to the same protocols, since `Refusal` sees only the first address.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
        Set(CURLOPT_NOSIGNAL, 1L);
        // Giving up must not wait for a name lookup that hangs.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_ACCEPT_ENCODING, "");
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
        SetHeaders();
        SetBody();
    }

    CURL* Handle() const { return handle.get(); }
    bool IsAbandoned() const { return isAbandoned && isAbandoned(); }

    void Finish(CURLcode result) {
        if (result == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
            response.status = static_cast<int>(status);
            // Such an answer keeps its body: 404 / 100 is 4, so `error` becomes "HTTP 404" beside
            // the page that came.
            if (status / 100 != 2) response.error = fmt::format("HTTP {}", status);
        } else {
            // Replaces the whole response, so a partly received body is dropped and the status is
            // 0 again.
            response = {.error =
                            result == CURLE_WRITE_ERROR ? "The response is too large" : curl_easy_strerror(result)};
        }
        if (!onDone) return;
        // Posted before the Transfer is destroyed, and `pending` with it: when `Settle` finds no
        // work left, the callback is already on its way.
        App::Post(
            [onDone = std::move(onDone), response = std::move(response)]() mutable { onDone(std::move(response)); });
    }

private:
    template <class T>
    void Set(CURLoption option, T value) {
        curl_easy_setopt(Handle(), option, value);
    }

    void SetHeaders() {
        for (const auto& [name, value] : request.headers) {
            headers.reset(curl_slist_append(headers.release(), fmt::format("{}: {}", name, value).c_str()));
        }
        Set(CURLOPT_HTTPHEADER, headers.get());
    }

    void SetBody() {
        if (!request.form.empty()) {
            form.reset(curl_mime_init(Handle()));
            for (const HttpRequest::FormFile& file : request.form) {
                curl_mimepart* part = curl_mime_addpart(form.get());
                curl_mime_name(part, file.field.c_str());
                curl_mime_filename(part, file.fileName.c_str());
                curl_mime_type(part, file.contentType.c_str());
                curl_mime_data(part, file.contents.data(), file.contents.size());
            }
            // Makes the request a POST, even with the method left at "GET".
            Set(CURLOPT_MIMEPOST, form.get());
        } else if (request.method != "GET") {
            // The explicit size lets a body contain zero bytes. libcurl does not copy the body, so
            // `request` must outlive the transfer. These options imply POST; another method, such
            // as PUT, is named below.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            Set(CURLOPT_POSTFIELDS, request.body.data());
        }
        if (request.method != "GET" && request.method != "POST") Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }

    static std::size_t Receive(char* data, std::size_t, std::size_t size, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        // Tested before appending, so the body never exceeds the limit: with a limit of 100 and 90
        // held, a piece of 10 fits and one of 11 fails. `Finish` then sees CURLE_WRITE_ERROR.
        if (transfer.response.body.size() + size > transfer.request.maxResponseSize) return CURL_WRITEFUNC_ERROR;
        transfer.response.body.append(data, size);
        return size;
    }

    std::optional<PendingWork> pending;
    HttpRequest request;
    HttpResponse response;
    Http::Callback onDone;
    AbandonedTest isAbandoned;
    Owned<curl_slist, curl_slist_free_all> headers;
    Owned<curl_mime, curl_mime_free> form;
    // Declared last, so destroyed first: the handle goes before the headers and the form it points
    // to.
    Owned<CURL, curl_easy_cleanup> handle{curl_easy_init()};
};

/// Runs all transfers side by side. Made at the first request, so a game with no addresses has no such thread.
class Client {
public:
    Client() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi.reset(curl_multi_init());
        thread = std::jthread([this](std::stop_token stop) { Serve(stop); });
    }

    ~Client() {
        // Stop is set before the wakeup; the other way round, the thread could go back to sleep
        // for up to a second. Being declared last, `thread` is then joined before the lists and
        // `multi` go.
        thread.request_stop();
        curl_multi_wakeup(multi.get());
    }

    void Start(HttpRequest request, Http::Callback onDone, AbandonedTest isAbandoned) {
        const std::lock_guard lock(mutex);
        arrivals.emplace_back(std::move(request), std::move(onDone), std::move(isAbandoned));
        curl_multi_wakeup(multi.get());
    }

private:
    void Serve(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            Admit();
            int unfinished = 0;
            curl_multi_perform(multi.get(), &unfinished);
            Collect();
            curl_multi_poll(multi.get(), nullptr, 0, IDLE_POLL_MS, nullptr);
        }
        DropIf([](const Transfer&) { return true; });
    }

    void Admit() {
        const std::lock_guard lock(mutex);
        for (const Transfer& transfer : arrivals) curl_multi_add_handle(multi.get(), transfer.Handle());
        running.splice(running.end(), arrivals);
    }

    void Collect() {
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi.get(), &left)) {
            // Copied, as removing the handle from `multi` makes `message` invalid.
            DropIf([ended = *message](Transfer& transfer) {
                if (transfer.Handle() != ended.easy_handle) return false;
                transfer.Finish(ended.data.result);
                return true;
            });
        }
        DropIf([](const Transfer& transfer) { return transfer.IsAbandoned(); });
    }

    void DropIf(const std::function<bool(Transfer&)>& test) {
        running.remove_if([&](Transfer& transfer) {
            if (!test(transfer)) return false;
            // A handle must leave `multi` before the Transfer's destructor cleans it up.
            curl_multi_remove_handle(multi.get(), transfer.Handle());
            return true;
        });
    }

    Owned<CURLM, curl_multi_cleanup> multi;
    std::mutex mutex;
    std::list<Transfer> arrivals;
    /// The thread's own.
    std::list<Transfer> running;
    std::jthread thread;
};

}  // namespace

HttpCall::HttpCall(HttpRequest request) {
    if (std::optional<HttpResponse> refusal = Refusal(request.url)) {
        *progress = {.done = true, .response = std::move(*refusal)};
        return;
    }
    // Weak, so that a transfer does not keep the call's state alive: once the HttpCall is gone
    // this expires, which the transfer thread notices and `deliver` tolerates. The state is
    // written on the main thread alone and needs no lock.
    const std::weak_ptr<Progress> wanted = progress;
    const auto deliver = [wanted](HttpResponse response) {
        if (const auto progress = wanted.lock()) *progress = {.done = true, .response = std::move(response)};
    };
    Global<Client>().Start(std::move(request), deliver, [wanted] { return wanted.expired(); });
}

void Http::Send(HttpRequest request, Callback onDone) {
    if (const std::optional<HttpResponse> refusal = Refusal(request.url)) {
        // Posted rather than called here, so the callback does not run inside `Send`.
        if (onDone) App::Post([onDone = std::move(onDone), refusal] { onDone(*refusal); });
        return;
    }
    Global<Client>().Start(std::move(request), std::move(onDone), {});
}

}  // namespace engine::inline platform
