/*
 * Runs web requests against a server on the same machine, and checks which links a device agrees
 * to open. Exchange sends a request and waits for its end; held answers stand for servers that
 * never reply. A request that fails reports status 0, an empty body and an error text.
 */
#include "engine/platform/web_request.h"

#include <gmock/gmock.h>

#include "engine/platform/device.h"
#include "engine/testing/loopback_server.h"
#include "engine/testing/test_app.h"

namespace engine {
namespace {

HttpResponse Exchange(const HttpRequest& request)
{
    const WebRequest sent = WebRequest::Send(request);
    // The expectation does not stop the test; if the wait gives up, Response() throws for a
    // request still under way.
    EXPECT_TRUE(WaitUntil([&] { return sent.IsDone(); }));
    return sent.Response();
}

TEST(WebRequest, CarriesBodiesAndHeadersWhileAnotherRequestHangs)
{
    LoopbackServer server;
    server.Answer("/slow", {.IsHeld = true});
    server.Answer("/post", {.Status = 201, .Body = "made", .Headers = {{"X-Answer", "42"}}});
    TestApp app;
    // Its long timeout keeps it pending to the end of the test, so the other exchange has to
    // finish beside it.
    const WebRequest slow = WebRequest::Send({.Url = server.Url() + "/slow", .TimeoutSeconds = 300});

    // The length is given because a string made from the literal alone would end at the zero byte.
    const std::string body("a\0b", 3);
    const HttpResponse response = Exchange({server.Url() + "/post", "POST", {{"X-Question", "?"}}, body});
    EXPECT_EQ(response.Status, 201);
    EXPECT_EQ(response.Body, "made");
    EXPECT_THAT(response.Headers, testing::Contains(testing::Pair("X-Answer", "42")));
    EXPECT_EQ(server.Requests("/post").at(0).Body, body);
    // The server is asked for the name in lower case, though it was sent as "X-Question".
    EXPECT_EQ(server.Requests("/post").at(0).Headers.at("x-question"), "?");
    EXPECT_TRUE(WebRequest::IsAnyPending());
    EXPECT_THROW(slow.Response(), std::logic_error);
}

TEST(WebRequest, AnythingButAWholeAnswerIsAnErrorWithNoStatus)
{
    LoopbackServer server;
    server.Answer("/fine", {.Body = "0123456789"});
    server.Answer("/cut", {.Body = "0123456789", .IsCutOff = true});
    server.Answer("/slow", {.IsHeld = true});
    server.Answer("/escape", {.Status = 302, .Headers = {{"Location", "file:///etc/passwd"}}});
    TestApp app;
    // The answer of "/fine" has 10 bytes, one more than the 9 allowed. The header value holds a
    // line break that would begin a second header, and "/escape" redirects from http to a file.
    const HttpRequest cases[] = {
        {.Url = server.Url() + "/cut"},
        {.Url = server.Url() + "/slow", .TimeoutSeconds = 0.05f},
        {.Url = server.Url() + "/fine", .MaxAnswerBytes = 9},
        {.Url = server.Url() + "/fine", .Headers = {{"X", "1\r\nY: 2"}}},
        {.Url = server.Url() + "/escape"},
        {.Url = "file:///etc/passwd"},
    };
    for (const HttpRequest& request : cases) {
        const HttpResponse response = Exchange(request);
        EXPECT_EQ(response.Status, 0) << request.Url;
        EXPECT_EQ(response.Body, "");
        EXPECT_NE(response.Error, "");
    }
    EXPECT_FALSE(WebRequest::IsAnyPending());
}

TEST(WebRequest, QuittingAbandonsAServerThatNeverAnswers)
{
    LoopbackServer server;
    server.Answer("/", {.IsHeld = true});
    WebRequest request;
    {
        TestApp app;
        request = WebRequest::Send({.Url = server.Url() + "/", .TimeoutSeconds = 600});
        // Waits until the server has the request, so that quitting meets an exchange in progress.
        ASSERT_TRUE(WaitUntil([&] { return !server.Requests().empty(); }));
    }
    // The handle outlives the application and still gives a response.
    EXPECT_THAT(request.Response().Error, testing::HasSubstr("aborted"));
}

TEST(Device, OpensOnlyWebAddresses)
{
    // It agrees to everything, so a false below can only come from the check in OpenLink.
    struct WillingDevice : Device {
        bool OpenInBrowser(const std::string&) override { return true; }
    } device;
    TestApp app;
    EXPECT_TRUE(device.OpenLink("https://example.org/privacy?a=1&b=2"));
    for (const char* link : {"", "file:///etc/passwd", "-x http://a", "http://a b", "market://details"}) {
        EXPECT_FALSE(device.OpenLink(link)) << link;
    }
}

}  // namespace
}  // namespace engine
