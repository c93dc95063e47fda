#include "engine/platform/alert.h"
#include "sdk/core/store/sdk_config.h"
#include "sdk/integrations/analytics/attribution_wrapper.h"
#include "sdk/integrations/analytics/hosted_service_wrapper.h"
#include "sdk/integrations/tests/integration_test_app.h"
#include "services/hosted_service.h"

namespace sdk {
namespace {

using QuilloxEvent::RemoteConfig::FETCHING_COMPLETED;
using testing::ElementsAre;

/// A hosted service whose every answer waits for the test.
struct SlowHostedService : services::HostedService {
    // The callback is stored and not called, here and in Fetch and Activate, so the SDK stays at
    // that step until the test calls the stored function. A later request replaces the stored
    // callback.
    void CheckDependencies(std::function<void(const std::string&)> onChecked) override { EndCheck = onChecked; }
    void SetLogLevel(services::LogLevel) override {}
    void SetCollectionEnabled(bool) override {}
    void LogEvent(const std::string& name, const services::Fields&) override { Logged.push_back(name); }
    void SetUserProperty(const std::string&, const std::string&) override {}
    bool ServesRemoteValues() const override { return true; }
    void Fetch(std::function<void()> onEnded) override { EndFetch = onEnded; }
    void Activate(std::function<void(std::optional<bool>)> onEnded) override { EndActivation = onEnded; }
    std::map<std::string, std::string> ActiveValues() const override { return Values; }

    std::function<void(const std::string&)> EndCheck;
    std::function<void()> EndFetch;
    std::function<void(std::optional<bool>)> EndActivation;
    std::vector<std::string> Logged;
    std::map<std::string, std::string> Values;
};

TEST(Integrations, WithNoSettingsTheGameStartsAtOnceQuietlyAndOffline)
{
    IntegrationTestApp app;
    // Boot, unlike Start, saves no consent, so the SDK has to become ready while the consent alert
    // is left unanswered.
    app.Boot(IntegrationStartupHooks());
    // Checked before the first frame, as a request sent by one of the startup hooks would still be
    // pending here.
    EXPECT_FALSE(engine::WebRequest::IsAnyPending());
    app.Step(4);
    EXPECT_TRUE(QuilloxSDK::IsEventEmitted(FETCHING_COMPLETED));
    app.Run(20);
    EXPECT_TRUE(QuilloxSDK::IsEventEmitted(QuilloxEvent::ON_SDK_READY));
    EXPECT_EQ(app.Logs.Problems(), "");
}

TEST(Integrations, ConsentReleasesTheHostedEventsAndIsReportedToAttribution)
{
    IntegrationTestApp app;
    // The token has to be set before the boot. It doubles as the name under which the attribution
    // journal lists the consent events.
    SDKConfig::SetConfig(SDKConfig::STR_ADJUST_UCS_ID, "ucs123");
    app.Boot(IntegrationStartupHooks());
    app.Run(1);
    // Hosted events are held back until the user answers; the tap below releases them.
    EXPECT_TRUE(app.Journalled("hosted", "ConfigTag").empty());

    app.TapNode(engine::Alert::kPrimaryName);
    EXPECT_THAT(Each(app.Journalled("hosted", "ConfigTag"), "InCacheConfig"), ElementsAre("FirstTime"));
    // The status is reported twice, as "0" before the answer and as "1" after it.
    EXPECT_THAT(Each(app.Journalled("attribution", "ucs123"), "consent_status"), ElementsAre("0", "1"));
    EXPECT_EQ(UserData::Load("TL_Campaign", ""), "NULL_CAMPAIGN");
}

TEST(HostedService, AnswersWithTheValuesOfTheSettingsInTheAskedType)
{
    IntegrationTestApp app;
    // The values mix types on purpose, with a number for ConfigID and a text for AB_TEST_VALUE,
    // and must be in place before Start.
    app.Settings.RemoteValues =
        engine::Settings::Parse(R"({"remote_values": {"InterstitialShowGap": 45, "AB_TEST_VALUE": "2",
        "ConfigID": 7, "on": true, "big": 3000000000, "AftRewIntShowGap": "soon"}})")
            .RemoteValues;
    app.Start();
    app.Run(1);

    EXPECT_EQ(QuilloxSDK::GetInterstitialGapDuration(), 45);
    // "soon" is no number, so this gap keeps its default of 30.
    EXPECT_EQ(QuilloxSDK::GetInterstitialGapDurationAfterRewarded(), 30);
    EXPECT_EQ(app.EventsNamed("GA_RC_AB_GROUP_B").size(), 1U);
    EXPECT_EQ(UserData::Load("TL_ConfigInCache", ""), "7");
    EXPECT_TRUE(QuilloxSDK::RC_GetBool("on", false));
    // 3000000000 fits a 64-bit integer but is above 2147483647, the largest 32-bit one, so the int
    // getter answers its default.
    EXPECT_EQ(QuilloxSDK::RC_GetLong("big", 0), 3'000'000'000);
    EXPECT_EQ(QuilloxSDK::RC_GetInt("big", -1), -1);
}

TEST(HostedService, ASlowFetchGivesOneResultAtTheDeadlineAndAnotherWhenItEnds)
{
    SlowHostedService service;
    IntegrationTestApp app;
    services::HostedService::Install(service);
    app.Start();
    service.EndCheck(service.kAvailable);
    // The fetch never ends here. At 11.9 seconds nothing has been activated; at 12.1 the deadline
    // of 12 seconds has passed and the SDK activates what it has.
    app.Run(11.9);
    EXPECT_FALSE(service.EndActivation);
    app.Run(0.2);
    service.Values = {{"AB_TEST_VALUE", "1"}};
    service.EndActivation(true);
    EXPECT_TRUE(QuilloxSDK::IsEventEmitted(FETCHING_COMPLETED));
    // The value "1" is reported as an invalid group, although the getter hands it out as it is.
    EXPECT_EQ(app.EventsNamed("GA_RC_AB_GROUP_INVALID").size(), 1U);
    EXPECT_EQ(QuilloxSDK::RC_GetInt("AB_TEST_VALUE", 0), 1);

    // The late end of the fetch brings a second activation, whose value "2" is reported as group
    // B.
    service.EndFetch();
    service.Values = {{"AB_TEST_VALUE", "2"}};
    service.EndActivation(true);
    EXPECT_EQ(app.EventsNamed("GA_RC_AB_GROUP_B").size(), 1U);
}

TEST(HostedService, TheNewestEventsWaitForTheServiceInOrder)
{
    SlowHostedService service;
    IntegrationTestApp app;
    services::HostedService::Install(service);
    app.Start();
    std::vector<std::string> sent;
    // Five events more than the queue holds, so the five oldest must go. Whatever the SDK had
    // queued before them is pushed out as well, which lets the log be compared exactly.
    for (std::size_t i = 0; i < QuilloxFirebase::kMaxQueued + 5; ++i) {
        QuilloxSDK::SendAnalyticEvent(sent.emplace_back(std::to_string(i)));
    }
    service.EndCheck(service.kAvailable);
    // Sent after the check has ended, so it must come behind the queued events and not overtake
    // them.
    QuilloxSDK::SendAnalyticEvent(sent.emplace_back("later"));
    EXPECT_EQ(service.Logged, std::vector(sent.begin() + 5, sent.end()));
}

TEST(Analytics, EachBackEndGetsParametersInItsOwnForm)
{
    IntegrationTestApp app;
    app.Start();
    app.Run(1);
    // The m_ prefix decides for the hosted service: m_count stays a number, count turns into the
    // text "3", and the null parameter is left out. Game analytics keeps both numbers and the
    // null, but writes the flag as "True" too.
    QuilloxSDK::SendAnalyticEvent(
        "Probe",
        {{"m_count", 12}, {"m_part", 0.5f}, {"count", 3}, {"flag", true}, {"none", nullptr}, {"Country", "own"}});

    EXPECT_THAT(SerializingUtility::ToJson(app.Journalled("hosted", "Probe").at(0)),
                testing::StartsWith(R"({"m_count":12,"m_part":0.5,"count":"3","flag":"True","Country":"own",)"));
    const std::string design = SerializingUtility::ToJson(app.Journalled("game_analytics", "Probe").at(0));
    EXPECT_THAT(design, testing::StartsWith(
                            R"({"m_count":12,"m_part":0.5,"count":3,"flag":"True","none":null,"Country":"own",)"));
    EXPECT_THAT(design, testing::EndsWith(R"("event_name":"Probe","AppliedConfig":"Failed"})"));
}

TEST(Attribution, RevenueNeedsACurrencyAndFailuresAreReported)
{
    IntegrationTestApp app;
    app.Start();
    app.Run(1);
    // An empty currency drops the revenue but not the event, so both rounds are journalled and
    // only the second carries 1.5 EUR. The event's own parameters come before those of the call,
    // and the number 2 becomes the text "2".
    for (const char* currency : {"", "EUR"}) {
        AppTrackingEvent event("buy123");
        event.setRevenue(1.5, currency);
        event.addCallbackParameter("a", "1");
        QuilloxAdjust::Instance().TrackEvent(event, {{"b", 2}});
    }
    // A null parameter and an empty token are both unusable. Neither call adds a buy123 entry to
    // the journal; together they leave one logged exception and one failure event.
    QuilloxAdjust::Instance().TrackEvent("buy123", {{"null", nullptr}});
    QuilloxAdjust::Instance().TrackEvent("", {});
    app.Step();

    EXPECT_EQ(SerializingUtility::ToJson(app.Journalled("attribution", "buy123")),
              R"([{"a":"1","b":"2"},{"a":"1","b":"2","revenue":1.5,"currency":"EUR"}])");
    EXPECT_TRUE(app.Logs.Contains("Exception in QuilloxAdjust.TrackEvent -> "));
    EXPECT_EQ(app.EventsNamed("QuilloxAdjust.OnEventFailure").size(), 1U);
}

}  // namespace
}  // namespace sdk
