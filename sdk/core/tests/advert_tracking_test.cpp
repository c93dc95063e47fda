/*
 * Sends advert, purchase and revenue events through the SDK and checks what comes out at the other
 * end. Results are read from the user data, from the attribution events that the fake collects,
 * from the analytics events and logs that the test app keeps, and from two listeners of the
 * fixture. Values that a run should find at its start are saved before Boot(). Time and level
 * change only when a test sets them, so the expected texts can be exact.
 */
#include <gtest/gtest.h>

#include "sdk/core/store/sdk_config.h"
#include "sdk/core/store/user_data.h"
#include "sdk/core/tests/fake_attribution.h"
#include "sdk/core/tests/sdk_test_app.h"
#include "services/game_analytics.h"

namespace sdk {
namespace {

namespace InternalAnalytics = QuilloxEvent::InternalAnalytics;
namespace Advertisement = QuilloxEvent::Advertisement;
using engine::LogType;
using QuilloxSDK::SendSDKEvent;

class AdvertTracking : public testing::Test {
protected:
    AdvertTracking()
    {
        using QuilloxSDK::FunctionBinder;
        namespace Mediation = QuilloxSDK::SDKQuery::Mediation;
        // Read anew at each query, so a test can change the gap halfway. Interstitials are always
        // ready here and rewarded adverts never are, which decides the status that an opportunity
        // reports.
        FunctionBinder::Bind(Mediation::IS_INTERSTITIAL_AD_IN_GAP, [this] { return isInGap; });
        FunctionBinder::Bind(Mediation::IS_INTERSTITIAL_AD_READY, [] { return true; });
        FunctionBinder::Bind(Mediation::IS_REWARDED_AD_READY, [] { return false; });
        const auto onMilestone = [this](const AnalyticEvent& event) {
            // Cuts off the prefix of 12 characters, so that TL_conv_est_0f049 is noted as "0f049
            // ".
            milestones += event.Name.substr(std::string("TL_conv_est_").size()) + ' ';
        };
        QuilloxSDK::AddListener("InternalAnalytic_EventOccuredForPlatform_FIREBASE", {AppOwner(), onMilestone});
        QuilloxSDK::AddListener(InternalAnalytics::ROAS, {AppOwner(), [this](const QuilloxAdInfo&) { ++roasUpdates; }});
    }

    static std::string Text(const Parameters& parameters, const std::string& name)
    {
        return parameters.At(name).ToText();
    }

    // Declared first, so that the application exists before FakeAttribution and the constructor's
    // body bind their functions, and outlives the fake.
    SdkTestApp app;
    FakeAttribution attribution;
    bool isInGap = false;
    std::string milestones;
    int roasUpdates = 0;
};

TEST_F(AdvertTracking, ANewUsersFirstInterstitialIsCountedSummedAndReported)
{
    app.LevelIndex = 3;
    UserData::Save("USER_APP_WISE_UID", "user");
    UserData::Save("TL_UID", "install");
    SendSDKEvent(QuilloxEvent::InternalAppTracking::APP_TRACKER_INITIALIZED);
    app.Boot();
    SendSDKEvent(Advertisement::ON_SDK_INITIALIZED_EVENT);
    SendSDKEvent(InternalAnalytics::AD_INT_START,
                 QuilloxAdInfo{.Country = "DE", .Revenue = 0.0021, .ImpressionSource = "level"});

    // With nothing sent before, the milestone at zero counts too: 0.0021 passes 0, 0.001 and
    // 0.002. What is remembered as last sent is the milestone 0.002, not the sum.
    EXPECT_EQ(milestones, "0f000 0f001 0f002 ");
    EXPECT_EQ(UserData::Load("TL_estLTV_ALL", 0.0), 0.0021);
    EXPECT_EQ(UserData::Load("_lastSentEstLTV", 0.0), 0.002);
    EXPECT_EQ(UserData::Load("TL_count_INT", 0), 1);
    EXPECT_EQ(UserData::Load("TL_CGI", 0), 1);
    EXPECT_EQ(roasUpdates, 1);

    ASSERT_EQ(attribution.Tokens(), "intst0 ");
    const Parameters& callbacks = attribution.Events[0].Callbacks;
    EXPECT_EQ(Text(callbacks, "revenue"), "0.002100");
    EXPECT_EQ(Text(callbacks, "UserLTV"), "0.002100");
    EXPECT_EQ(Text(callbacks, "LevelIndex"), "3");
    EXPECT_FALSE(callbacks.Contains("lifetimeRevenue"));
    // The sequence_id is 3 because the three milestone events took the numbers 0 to 2.
    EXPECT_EQ(Value(app.EventsNamed("AD_INT_START_IronSource").at(0)).ToText(),
              R"({"ShowOrder":"1","adUnit":"Undefined","country":"DE","ab":"Undefined","segmentName":"Undefined",)"
              R"("adNetwork":"Undefined","instanceName":"Undefined","instanceId":"Undefined","impSource":"level",)"
              R"("is_user_id":"user","adjust_ad_id":"install","TriggerAction":"[NO_CLICKS_YET]","LevelIndex":3,)"
              R"("PrevOppLevelIndex":-1,"session_num":0,"sequence_id":3})");
    EXPECT_EQ(app.Logs.Problems(), "");
}

// Milestones lie 0.001 apart below 0.05, then 0.002, from 0.1 on 0.005, and from 0.6 on 0.01. From
// 0.048 to 0.0571 that makes 0.049, 0.050, 0.052, 0.054 and 0.056. The sum 1.1996 already counts
// as 1.2, whereas 0.1044 falls short of 0.105. A sum below the last milestone sends nothing, and a
// huge one ends at 1000 instead of walking on.
TEST_F(AdvertTracking, EveryMilestonePassedIsSentOnAGridThatWidens)
{
    app.Boot();
    const struct {
        double LastSent;
        double Sum;
        const char* Milestones;
    } cases[] = {
        {0.048, 0.0571, "0f049 0f050 0f052 0f054 0f056 "},
        {0.098, 0.113, "0f100 0f105 0f110 "},
        {0.595, 0.637, "0f600 0f610 0f620 0f630 "},
        {1.19, 1.1996, "1f200 "},
        {0.1, 0.1044, ""},
        {0.3, 0.1, ""},
        {999.99, 1e300, "1000f000 "},
    };
    for (const auto& each : cases) {
        // The last milestone has to be saved before the sum, since saving the sum is what sends
        // the new ones.
        UserData::Save("_lastSentEstLTV", each.LastSent);
        UserData::Save("TL_estLTV_RV", each.Sum);
        // The exchange also empties the text, so that each row sees its own milestones alone.
        EXPECT_EQ(std::exchange(milestones, {}), each.Milestones);
    }
}

TEST_F(AdvertTracking, OnlyABannersRevenueMayBeNegativeAndAnUnknownOneAddsNothing)
{
    // A count that is no number is logged once and replaced, and the two rewarded adverts below
    // still bring it to 2.
    UserData::Save("TL_count_RV", "damaged");
    app.Boot();
    SendSDKEvent(InternalAnalytics::AD_REW_START, QuilloxAdInfo());
    SendSDKEvent(InternalAnalytics::AD_REW_START, QuilloxAdInfo{.Revenue = -1});
    // The default of 9.0 would show if nothing had been stored, so this proves that a sum of zero
    // was saved.
    EXPECT_EQ(UserData::Load("TL_estLTV_RV", 9.0), 0);
    EXPECT_EQ(UserData::Load("TL_count_RV", 0), 2);
    EXPECT_EQ(app.Logs.Count(LogType::Error, "TL_count_RV"), 1);
    EXPECT_EQ(std::exchange(roasUpdates, 0), 1);

    const QuilloxAdInfo banner{.Revenue = -0.25};
    // This payment arrives before any banner has started, which leaves one error in the log.
    SendSDKEvent(Advertisement::Banner::ON_AD_REVENUE_PAID_EVENT, banner);
    EXPECT_EQ(app.Logs.Count(LogType::Error, "Send App Tracking Analytic Exception \n|-"), 1);
    SendSDKEvent(InternalAnalytics::AD_BANNER_START, banner);
    SendSDKEvent(Advertisement::Banner::ON_AD_REVENUE_PAID_EVENT, banner);
    // Two times -0.25, although three banner events were sent.
    EXPECT_EQ(UserData::Load("TL_estLTV_ALL", 0.0), -0.5);
    EXPECT_EQ(attribution.Tokens(), "rewst0 rewst0 banst0 ");
    EXPECT_FALSE(app.EventsNamed("AD_BANNER_START_IronSource").at(0).Contains("ShowOrder"));
    EXPECT_EQ(roasUpdates, 1);
}

TEST_F(AdvertTracking, AnOpportunityTellsItsStatusItsTimeAndAnEarlierLevel)
{
    app.Boot();
    app.Clock.Advance(100);
    // The clock stands at 100 here and at the level start below. The times expected further down
    // count from this point, not from Boot().
    SendSDKEvent(QuilloxEvent::InternalAppTracking::APP_TRACKER_INITIALIZED);
    app.LevelIndex = 1;
    QuilloxSDK::TrackLevelStart();
    app.Clock.Advance(1.5);
    app.LevelIndex = 2;
    SendSDKEvent(InternalAnalytics::AD_INT_OPP);
    SendSDKEvent(InternalAnalytics::AD_INT_START, QuilloxAdInfo());
    app.Clock.Advance(1);
    isInGap = true;
    SendSDKEvent(InternalAnalytics::AD_INT_OPP);
    SendSDKEvent(InternalAnalytics::AD_REW_OPP);

    const auto summary = [](const Parameters& event, const char* time) {
        return Text(event, time) + " " + Text(event, "status") + " " + Text(event, "PrevOppLevelIndex");
    };
    EXPECT_EQ(summary(app.EventsNamed("AD_INT_OPP").at(0), "first"), "1.50 showed -1");
    // 1.5 + 1 seconds, so the interstitial that started a second ago does not restart the time.
    // The gap decides the status even though an interstitial is ready.
    EXPECT_EQ(summary(app.EventsNamed("AD_INT_OPP").at(1), "gap"), "2.50 gapNotReached 1");
    // Rewarded adverts are bound as not ready, and the interstitial gap has no say in their
    // status.
    EXPECT_EQ(summary(app.EventsNamed("AD_REW_OPP").at(0), "first"), "2.50 notFilled 2");
    EXPECT_EQ(attribution.Tokens(), "intop0 intst0 intop0 rewop0 ");
    EXPECT_EQ(summary(attribution.Events.back().Callbacks, "first"), "2.50 notFilled 2");
}

TEST_F(AdvertTracking, RoasGoalsAreSentOnceEachWhenExceeded)
{
    SDKConfig::SetConfig(SDKConfig::STR_SPECIAL_FORMATTED_ROAS_GOAL_POINTS, "c=0.9&a=0.4&past=0.2&b=0.5");
    // The run starts with 0.3, which is beyond the goal "past" at 0.2, so that goal is not sent in
    // this run.
    UserData::Save("TL_estLTV_ALL", 0.3);
    app.Boot();
    // Equal to goal "a", which is not enough: a goal has to be exceeded.
    UserData::Save("TL_estLTV_ALL", 0.4);
    EXPECT_EQ(attribution.Tokens(), "");
    // Jumps over 0.4 and 0.5 at once, so both goals go out with one save. The 0.7 after it repeats
    // neither, and "c" at 0.9 is not reached.
    UserData::Save("TL_estLTV_ALL", 0.6);
    UserData::Save("TL_estLTV_ALL", 0.7);
    EXPECT_EQ(attribution.Tokens(), "a b ");
}

TEST_F(AdvertTracking, PurchasesImpressionsAndTheRelayReachTheAttributionService)
{
    SDKConfig::SetConfig(SDKConfig::STR_ADJUST_FACEBOOK_ILRD_EVENT_ID, "relay");
    app.Boot();
    QuilloxSDK::SendIAPTrackingEvent("buy", "order-1", 1.99, "EUR", {{"item", "halo"}},
                                     EventOptions::WithGameProgress());
    SendSDKEvent(InternalAnalytics::AD_INT_START, QuilloxAdInfo());
    SendSDKEvent(InternalAnalytics::AD_INT_START, QuilloxAdInfo{.Revenue = 0.01});
    SendSDKEvent(Advertisement::ON_IMPRESSION_DATA_READY, QuilloxAdImpressionData{.Placement = "Chest"});

    // There are two interstitials but one relay event: the first has no revenue to pass on, and
    // the relay carries the 0.01 of the second. The impression is missing here because the fake
    // keeps impressions in a list of their own.
    ASSERT_EQ(attribution.Tokens(), "buy intst0 intst0 relay ");
    const auto& [purchase, callbacks] = attribution.Events.front();
    EXPECT_EQ(purchase.TransactionId() + " " + purchase.Currency(), "order-1 EUR");
    EXPECT_EQ(purchase.Revenue(), 1.99);
    EXPECT_EQ(Value(callbacks).ToText(), R"({"item":"halo","TriggerAction":"[NO_CLICKS_YET]","PrevOppLevelIndex":-1})");
    EXPECT_EQ(attribution.Events.back().Event.Revenue(), 0.01);
    EXPECT_EQ(attribution.Impressions.at(0).Placement, "Chest");
}

TEST_F(AdvertTracking, MediationMomentsReachTheGameAnalyticsService)
{
    using services::AdEvent;
    struct Recorder final : services::GameAnalytics {
        void Initialize() override {}
        void SetSubmissionEnabled(bool) override {}
        void FollowAdImpressions() override {}
        void SendDesignEvent(const std::string&, const services::Fields&) override {}
        void SendAdEvent(const AdEvent& event) override { Seen.emplace_back(event.Action, event.AdType, event.Error); }

        std::vector<std::tuple<AdEvent::Moment, AdEvent::Format, std::optional<AdEvent::Failure>>> Seen;
    } service;
    // Installed before Boot(), so that the service is in place when the SDK starts.
    services::GameAnalytics::Install(service);
    app.Boot();

    SendSDKEvent(Advertisement::Banner::ON_AD_LOAD_FAILED_EVENT,
                 QuilloxAdError(QuilloxAdType::BANNER, QuilloxAdErrorType::NoFill));
    // Carries no error object and leaves no record, so four events are sent and three are
    // expected.
    SendSDKEvent(Advertisement::Banner::ON_AD_LOAD_FAILED_EVENT);
    SendSDKEvent(Advertisement::Interstitial::ON_AD_DISPLAYED_EVENT, QuilloxAdInfo::New(QuilloxAdType::INTERSTITIAL));
    SendSDKEvent(Advertisement::Rewarded::ON_AD_RECEIVED_REWARD_EVENT, QuilloxAdInfo());

    const decltype(service.Seen) expected{
        {AdEvent::Moment::Undefined, AdEvent::Format::Banner, AdEvent::Failure::NoFill},
        {AdEvent::Moment::Show, AdEvent::Format::Interstitial, std::nullopt},
        {AdEvent::Moment::RewardReceived, AdEvent::Format::RewardedVideo, std::nullopt},
    };
    EXPECT_EQ(service.Seen, expected);
}

}  // namespace
}  // namespace sdk
