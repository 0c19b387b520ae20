/*
 * Runs real HTTP calls against a local server that each test starts for itself, and checks what is
 * sent and which limits hold. The server offers the test's temporary folder, so a file written
 * there can be fetched by its name. Fetch carries a call from start to finished response, while
 * tests of delays and redirects first tell the server how to misbehave.
 */
#include "engine/platform/Http.h"

#include "engine/platform/Files.h"
#include "engine/platform/PendingWork.h"
#include "tests/support/AppTest.h"
#include "tools/services/LocalServices.h"

namespace engine {
namespace {

using namespace std::literals;

class HttpTest : public tests::AppTest {
protected:
    HttpResponse Fetch(HttpRequest request) {
        const HttpCall call(std::move(request));
        PendingWork::Settle(1min);
        // Settling may take up to a minute. One frame then runs before the call is asked whether
        // it is done.
        RunFrames(1);
        EXPECT_TRUE(call.IsDone());
        return call.Response();
    }

    tools::LocalServices services{{.folder = temporaryFolder}};
};

TEST_F(HttpTest, SendsBodiesAndForms) {
    const std::string url = services.Url() + "ad_tracker?a=1";
    EXPECT_TRUE(
        Fetch({.url = url, .method = "POST", .headers = {{"Content-Type", "text/x"}}, .body = "hi"}).Succeeded());
    EXPECT_TRUE(
        Fetch({.url = url, .method = "POST", .form = {{"save", "save.zip", "application/zip", "PK"}}}).Succeeded());
    // The service keeps requests in order of arrival: the plain body is at 0 and the form at 1.
    EXPECT_THAT(services.Requests().at(0), testing::FieldsAre("POST", "/ad_tracker?a=1", "text/x", "hi"));
    EXPECT_EQ(services.Requests().at(1).body, "[save: save.zip, 2 bytes]");
}

TEST_F(HttpTest, BoundsSizeTimeAndScheme) {
    Files::Write(temporaryFolder / "file", "12345");
    // The limit is inclusive: five bytes pass with a limit of 5 and are refused with 4.
    EXPECT_EQ(Fetch({.url = services.Url() + "file", .maxResponseSize = 5}).body, "12345");
    EXPECT_EQ(Fetch({.url = services.Url() + "file", .maxResponseSize = 4}).error, "The response is too large");
    // Unescaped, this path is ../../etc/passwd, which climbs out of the served folder.
    EXPECT_EQ(Fetch({.url = services.Url() + "%2E%2E/%2E%2E/etc/passwd"}).error, "HTTP 404");

    for (const std::string& url : {std::string(), "file://" + (temporaryFolder / "file").string()}) {
        // No settling and no frame here: a call with an empty or non-web address must have failed
        // by the time its constructor returns.
        const HttpCall call({.url = url});
        EXPECT_TRUE(call.IsDone() && !call.Response().Succeeded());
    }

    // The server's delay outlasts even the minute that Fetch allows, so the call can only finish
    // in time through its own timeout.
    services.SetFaults({{.delay = 1h}});
    EXPECT_FALSE(Fetch({.url = services.Url() + "file", .timeout = 50ms}).Succeeded());
}

TEST_F(HttpTest, ARedirectIsHeldToTheSameBounds) {
    Files::Write(temporaryFolder / "file", "12345");
    const auto sentTo = [&](const std::string& address, std::size_t limit = 5) {
        services.SetFaults({{.prefix = "/moved", .redirect = address}});
        return Fetch({.url = services.Url() + "moved", .maxResponseSize = limit});
    };
    EXPECT_EQ(sentTo("/file").body, "12345");
    EXPECT_EQ(sentTo("/file", 4).error, "The response is too large");
    // This address redirects to itself, so following it must end at some limit on redirects.
    EXPECT_THAT(sentTo("/moved").error, testing::HasSubstr("redirects"));
    for (const std::string& address : {"file://" + (temporaryFolder / "file").string(), "ftp://127.0.0.1:1/file"s}) {
        // Compares the whole response: no number, no body, just the error. So nothing of the local
        // file gets through.
        EXPECT_THAT(sentTo(address), testing::FieldsAre(0, "", "Unsupported protocol"));
    }
}

}  // namespace
}  // namespace engine
