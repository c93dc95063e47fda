/*
 * Checks the SDK where it meets the world outside: the consent alert and browser, the country
 * lookup, web requests and store reviews. Small fakes replace the browser and the store, and a
 * loopback server answers the web requests. Settings, saved values and fakes are put in place
 * before Boot, since the boot may already use them. Web requests finish on their own time, so
 * those tests first wait until none is pending and then step frames to let the results be
 * delivered.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/platform/alert.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/settings.h"
#include "engine/testing/gestures.h"
#include "engine/testing/loopback_server.h"
#include "sdk/core/runtime/coroutine_runner.h"
#include "sdk/core/runtime/quillox_runtime.h"
#include "sdk/core/store/user_data.h"
#include "sdk/core/tests/sdk_test_app.h"
#include "services/store_review.h"

namespace sdk {
namespace {

using engine::Alert;
using engine::LogType;

// Runs the app first, so that the alert is on screen before its button is looked up by name.
// ASSERT_NE leaves only this helper, so after a missing button the calling test still carries on.
void Choose(SdkTestApp& app, const char* buttonName)
{
    app.Run(1);
    const engine::Node* button = engine::gestures::FindShown(buttonName);
    ASSERT_NE(button, nullptr);
    app.Tap(engine::gestures::AimAt(*button).value());
}

TEST(Consent, WaitingActionsShareOneAlertThatReturnsAfterThePolicy)
{
    struct Browser final : engine::Device {
        bool OpenInBrowser(const std::string& url) override
        {
            // Appending instead of assigning makes a second opening visible, as the address would
            // then appear twice.
            Opened += url;
            return true;
        }
        std::string Opened;
    } browser;
    // Declared after the browser, the app is destroyed first, so the installed device outlives it.
    SdkTestApp app;
    engine::Device::Install(browser);
    engine::Settings::Current().PrivacyPolicyUrl = "https://example.com/privacy";
    // Text where a yes or no belongs must not pass for consent: the alert still appears, and no
    // exception is logged.
    UserData::Save("USER_CONSENT", "damaged");
    app.Boot();
    std::string ran;
    const auto ask = [&ran](char name) {
        QuilloxSDK::DoConsentRequiringAction({AppOwner(), [&ran, name] { ran += name; }});
    };
    ask('a');
    ask('b');
    QuilloxSDK::DoConsentRequiringAction({});
    ask('c');

    Choose(app, Alert::kSecondaryName);
    EXPECT_EQ(browser.Opened, "https://example.com/privacy");
    EXPECT_EQ(ran, "");

    // Accepting runs the actions that joined the open alert, b and c, and then a, which had opened
    // it. The empty action among them must do no harm. Consent is known by the time d is asked
    // for, so it runs at once, without another frame.
    Choose(app, Alert::kPrimaryName);
    ask('d');
    EXPECT_EQ(ran, "bcad");
    EXPECT_FALSE(Alert::IsShowing());
    EXPECT_TRUE(UserData::Load("USER_CONSENT", false));
    std::string events;
    for (const AnalyticEvent& event : app.Events) {
        events += event.Name + ' ';
    }
    // Three waiting actions cause one CONSENT_SHOWN. The second comes from the alert returning
    // after the policy was opened.
    EXPECT_EQ(events, "CONSENT_SHOWN CONSENT_PP_OPEN CONSENT_SHOWN CONSENT_ACCEPTED ");
    EXPECT_EQ(app.Logs.Count(LogType::Exception), 0);
}

TEST(Consent, WithoutSettingsTheInstalledPolicyIsOpenedAndNothingIsFetched)
{
    struct Browser final : engine::Device {
        bool OpenInBrowser(const std::string& url) override
        {
            Opened = url;
            return true;
        }
        std::string Opened;
    } browser;
    SdkTestApp app;
    engine::Device::Install(browser);
    app.Boot();
    QuilloxSDK::DoConsentRequiringAction({});
    Choose(app, Alert::kSecondaryName);

    EXPECT_TRUE(Alert::IsShowing());
    ASSERT_TRUE(browser.Opened.starts_with("file:///")) << browser.Opened;
    EXPECT_TRUE(browser.Opened.ends_with("/privacy/policy.html")) << browser.Opened;
    const std::optional<std::string> page = engine::LoadResource("privacy/policy.html");
    ASSERT_TRUE(page);
    EXPECT_THAT(*page, testing::HasSubstr("advertising id"));
    // Without an address to ask, the event is still emitted, so whoever waits for the country goes
    // on with NOT-SET.
    EXPECT_TRUE(QuilloxSDK::IsEventEmitted("IPLocation_OnObtained"));
    EXPECT_EQ(QuilloxSDK::GetCountry(), "NOT-SET");
    EXPECT_EQ(app.Logs.Problems(), "");
}

TEST(Consent, AMachineThatCannotOpenThePolicySaysSoInOneLine)
{
    SdkTestApp app;
    app.Boot();
    QuilloxSDK::DoConsentRequiringAction({});
    Choose(app, Alert::kSecondaryName);

    EXPECT_TRUE(Alert::IsShowing());
    // The two counts together prove that this line is the only warning.
    EXPECT_EQ(app.Logs.Count(LogType::Warning, "Nothing on this machine opens web pages"), 1);
    EXPECT_EQ(app.Logs.Count(LogType::Warning), 1);
}

TEST(Country, IsAskedForUntilItIsKnown)
{
    // Both NOT-SET and none count as unknown and cause one request, while DE causes none. A body
    // is stored as it came, line break included. With status 500 or a reply cut short, the body is
    // ignored, the old value stays and one error is logged.
    const struct {
        const char* Stored;
        engine::ServerReply Reply;
        const char* Country;
        std::size_t Requests;
        int Errors;
    } cases[] = {
        {"NOT-SET", {.Body = "HU\n"}, "HU\n", 1, 0},
        {"DE", {.Body = "HU"}, "DE", 0, 0},
        {"none", {.Status = 500, .Body = "HU"}, "none", 1, 1},
        {"NOT-SET", {.Body = "HUHU", .IsCutOff = true}, "NOT-SET", 1, 1},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Country);
        engine::LoopbackServer server;
        server.Answer("/country", each.Reply);
        SdkTestApp app;
        engine::Settings::Current().CountryUrl = server.Url() + "/country";
        UserData::Save("IPLocation_UserLocation", each.Stored);
        std::vector<std::string> told;
        // Registered before Boot, the callback must be called exactly once in each case, with the
        // old value if the request fails.
        QuilloxSDK::GetCountry([&told](const std::string& country) { told.push_back(country); });
        app.Boot();
        ASSERT_TRUE(engine::WaitUntil([] { return !engine::WebRequest::IsAnyPending(); }));
        app.Step(3);

        EXPECT_EQ(told, std::vector<std::string>{each.Country});
        EXPECT_EQ(UserData::Load("IPLocation_UserLocation", ""), each.Country);
        EXPECT_EQ(server.Requests().size(), each.Requests);
        EXPECT_EQ(app.Logs.Count(LogType::Error, "[QuilloxSDK] -> "), each.Errors);
    }
}

TEST(GetRequest, CallsBackWithAFailureToo)
{
    const engine::LoopbackServer server;
    SdkTestApp app;
    app.Boot();
    // Starts at 0, so 404 can only have come from the callback.
    int status = 0;
    const auto onComplete = [&status](const engine::HttpResponse& response) { status = response.Status; };
    QuilloxSDK::CoroutineRunner()->StartCoroutine(QuilloxRuntime::GetRequest(server.Url() + "/absent", onComplete));
    ASSERT_TRUE(engine::WaitUntil([] { return !engine::WebRequest::IsAnyPending(); }));
    app.Step();
    EXPECT_EQ(status, 404);
}

TEST(Rating, TheReviewIsLaunchedOnlyOnceItsRequestHasSucceeded)
{
    using services::ReviewOperation;
    struct Store final : services::StoreReview {
        std::shared_ptr<const ReviewOperation> RequestReviewFlow() override { return Request; }
        std::shared_ptr<const ReviewOperation> LaunchReviewFlow(int ticket) override
        {
            Launched.push_back(ticket);
            return std::make_shared<ReviewOperation>(true, "LaunchFailed");
        }
        // The test keeps the same object it hands out, so it can finish or fail the request after
        // ShowRateUs has taken it.
        std::shared_ptr<ReviewOperation> Request = std::make_shared<ReviewOperation>();
        std::vector<int> Launched;
    } store;
    SdkTestApp app;
    services::StoreReview::Install(store);
    app.Boot();

    QuilloxSDK::ShowRateUs();
    app.Step(3);
    *store.Request = {.IsDone = true, .Ticket = 7};
    app.Step(3);
    // IsDone is still true from before, so this request is finished but failed. The second call
    // must log the error and launch nothing, which leaves the single ticket 7.
    store.Request->Error = "RequestFailed";
    QuilloxSDK::ShowRateUs();
    app.Step(3);

    EXPECT_EQ(store.Launched, std::vector{7});
    EXPECT_EQ(app.Logs.Count(LogType::Error, "[QuilloxSDK] - [RatingSystem] -> LaunchFailed"), 1);
    EXPECT_EQ(app.Logs.Count(LogType::Error, "[QuilloxSDK] - [RatingSystem] -> RequestFailed"), 1);
}

}  // namespace
}  // namespace sdk
