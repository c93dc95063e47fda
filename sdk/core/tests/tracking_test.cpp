/*
 * Tests the analytics for levels, frame rate, start-up and remote fetches by reading back the
 * events the test app has collected. Tests mostly advance the clock by hand, which moves time
 * without running a frame, and raise touches directly. Expected figures are compared by position,
 * so they depend on the order in which an event stores its values.
 */
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "sdk/core/runtime/touch_tracking_utility.h"
#include "sdk/core/store/sdk_config.h"
#include "sdk/core/tests/fake_attribution.h"
#include "sdk/core/tests/sdk_test_app.h"

namespace sdk {
namespace {

using engine::LogType;
using QuilloxSDK::TrackLevelEnd;
using QuilloxSDK::TrackLevelStart;

class Tracking : public testing::Test {
protected:
    Tracking()
    {
        app.LevelIndex = 1;
        // Advancing the clock inside the scene builder makes loading take 2 seconds, which the
        // start-up figures must show.
        app.Boot({}, [this] { app.Clock.Advance(kSceneLoadSeconds); });
    }

    /// The first few values of the latest such event.
    std::string Figures(const std::string& eventName, std::size_t count) const
    {
        const std::vector<Parameters> events = app.EventsNamed(eventName);
        ValueList figures;
        // If no such event was sent, size() - 1 wraps round to a huge index and at() throws, so
        // the test fails instead of reading past the end.
        for (const auto& entry : events.at(events.size() - 1)) {
            figures.push_back(entry.second);
        }
        figures.resize(count);
        return Value(figures).ToText();
    }

    static void Touch() { TouchTrackingUtility::TouchDownTracked.Raise(1); }

    static constexpr double kSceneLoadSeconds = 2;
    SdkTestApp app;
    FakeAttribution attribution;
};

TEST_F(Tracking, ALevelsDurationsLeaveTheBackgroundOutAndRoundHalvesToEven)
{
    TrackLevelStart();
    app.StayInBackground(4);
    app.Clock.Advance(2.5);
    Touch();
    app.StayInBackground(6);
    app.Clock.Advance(17.5);
    Touch();
    TrackLevelEnd();

    // The level lasts 2.5 + 17.5 = 20 seconds, without the 4 and 6 in the background. The halves
    // round to the even neighbour, so 2.5 before the first touch becomes 2 and 17.5 after it
    // becomes 18.
    EXPECT_EQ(Figures("SDK_LevelComplete", 3), "[20.0,2.0,18.0]");
    EXPECT_EQ(app.EventsNamed("SDK_LevelStart").at(0).At("LevelIndex").As<int>(), 1);
    EXPECT_EQ(app.EventsNamed("SDK_LevelFirstTouch").size(), 1u);
    EXPECT_EQ(app.EventsNamed("SDK_Health_FPS_BG").size(), 2u);
}

TEST_F(Tracking, AnUntouchedShortLevelHasNoSamplesAndLeavesNoSecondFirstTouch)
{
    TrackLevelStart();
    app.Run(0.75);
    TrackLevelEnd();
    // 0.75 rounds to 1. With no touch, the time before it is 0 and the rest is the whole level.
    // The level is too short for a one-second sample, so its statistics are all -1.
    EXPECT_EQ(Figures("SDK_LevelComplete", 3), "[1.0,0.0,1.0]");
    EXPECT_EQ(Figures("SDK_Health_FPS", 6), "[-1,-1,-1,-1,-1,-1]");

    TrackLevelStart();
    Touch();
    // If the untouched level were still waiting for its first touch, this single touch would be
    // reported twice.
    EXPECT_EQ(app.EventsNamed("SDK_LevelFirstTouch").size(), 1u);
}

TEST_F(Tracking, TheFrameRateIsSampledEachSecondEvenWhileTimeStandsStill)
{
    app.Step();
    engine::Time::SetScale(0);
    TrackLevelStart();
    // The second start finds tracking already running and is refused with an error, so the frames
    // are not sampled twice.
    TrackLevelStart();
    EXPECT_EQ(app.Logs.Count(LogType::Error, "FPS_TRACK_ALREADY_RUNNING!"), 1);
    // Each stretch runs a little past its second, by too few frames to move the next mean.
    for (const int rate : {58, 60, 61, 59}) {
        for (int frame = 0; frame < rate + 2; ++frame) {
            app.Clock.Advance(1.0 / rate);
            app.App.Step();
        }
    }
    TrackLevelEnd();
    // These seconds lie after the level's end, so the background report must repeat the level's
    // figures unchanged.
    app.Run(3);
    app.StayInBackground(1);

    for (const char* report : {"SDK_Health_FPS", "SDK_Health_FPS_BG"}) {
        EXPECT_EQ(Figures(report, 6), "[59,59,58,61,58,60]");
        const Parameters statistics = app.EventsNamed(report).at(0);
        EXPECT_EQ(statistics.At("interval_end_ts").As<long>() - statistics.At("interval_start_ts").As<long>(), 4);
    }
}

TEST_F(Tracking, LevelGoalsAheadOfThePlayerAreSentOnceInOrder)
{
    SDKConfig::SetConfig(SDKConfig::STR_SPECIAL_FORMATTED_LEVEL_COMPLETE_GOAL_POINTS, "far=9&c=5&past=3&b=4");
    // At level 3 the goal past=3 is no longer ahead. By level 6 the goals 4 and 5 have been passed
    // and go out by level, not in the order of the text. Level 7 sends nothing again, and 9 is
    // never reached.
    for (const int level : {3, 6, 7}) {
        app.LevelIndex = level;
        TrackLevelStart();
        TrackLevelEnd();
    }
    EXPECT_EQ(attribution.Tokens(), "b c ");
    EXPECT_EQ(app.Logs.Problems(), "");
}

TEST_F(Tracking, StartUpIsTimedUntilReadinessAndTheFirstTouchAfterIt)
{
    // This touch comes before readiness and must not count as the first interaction.
    Touch();
    app.Clock.Advance(0.5);
    QuilloxSDK::TrackAppBecameAvailableToInteract();
    app.Clock.Advance(1);
    Touch();
    app.Clock.Advance(1);
    // Figures reads the latest event, so if this touch were reported too, the numbers below would
    // be 2.5 and 4.5 instead of 1.5 and 3.5.
    Touch();

    EXPECT_EQ(Figures("AppIsReadyToInteract", 6), "[0.0,0.0,0.0,2.0,0.5,2.5]");
    EXPECT_EQ(Figures("FirstUserInteraction", 6), "[0.0,0.0,0.0,2.0,1.5,3.5]");
    EXPECT_TRUE(app.EventsNamed("FirstUserInteraction").at(0).Contains("m_duration_AppOpenToTouch"));
}

TEST_F(Tracking, OnlyASuccessfulFetchThatWasSeenToStartIsTimed)
{
    // Without a start seen before it, a completion leaves a logged exception and no event.
    QuilloxSDK::SendSDKEvent("RConf_FetchingCompleted", true);
    EXPECT_EQ(app.Logs.Count(LogType::Exception), 1);

    QuilloxSDK::SendSDKEvent("RConf_FetchingStarted");
    app.Clock.Advance(0.25);
    // Neither the failed fetch nor the completion without a result sends an event, and neither
    // ends the measurement: the success that follows is still timed from the start, at 0.25.
    QuilloxSDK::SendSDKEvent("RConf_FetchingCompleted", false);
    QuilloxSDK::SendSDKEvent("RConf_FetchingCompleted");
    EXPECT_TRUE(app.Events.empty());
    QuilloxSDK::SendSDKEvent("RConf_FetchingCompleted", true);
    EXPECT_EQ(Figures("RC_ResponseTime", 1), "[0.25]");
}

}  // namespace
}  // namespace sdk
