/*
 * Tests timers, delayed actions, pause notices, the readiness event and touch tracking against the
 * test app's clock. The fixture boots the SDK core before each test, and most tests then move time
 * on and measure how much more passes until something happens. Its destructor requires a log
 * without problems, so a test can fail there even if its own expectations hold.
 */
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/ui/input.h"
#include "sdk/core/runtime/coroutine_runner.h"
#include "sdk/core/runtime/timer.h"
#include "sdk/core/runtime/touch_tracking_utility.h"
#include "sdk/core/tests/fake_attribution.h"
#include "sdk/core/tests/sdk_test_app.h"

namespace sdk {
namespace {

// Completion is noticed only when a frame runs, so a measured time can miss the exact one by about
// a frame.
constexpr double kAFrameOrTwo = 0.04;

class Runtime : public testing::Test {
protected:
    Runtime() { app.Boot(); }
    ~Runtime() override { EXPECT_EQ(app.Logs.Problems(), ""); }

    double SecondsUntil(const std::function<bool()>& condition)
    {
        const double start = app.Clock.Seconds();
        app.RunUntil(condition, 60);
        return app.Clock.Seconds() - start;
    }

    double SecondsUntilDone()
    {
        return SecondsUntil([this] { return timer.IsDone(); });
    }

    // Declared first, the app is ready when count asks for AppOwner(), and it outlives the timer.
    SdkTestApp app;
    Timer timer;
    int calls = 0;
    Listener count{AppOwner(), [this] { ++calls; }};
};

TEST_F(Runtime, ATimerLeavesTheBackgroundOutOnceHoweverOftenItWasStarted)
{
    // The timer ignores the time scale, or it would never finish at 0. After 2 seconds the
    // duration is cut from 9 to 5, so 3 remain, and the 88 seconds away are left out. If each of
    // the three starts took them off, far more than 3 would remain.
    engine::Time::SetScale(0);
    timer.SetDuration(9).SetOnComplete(count).Start().Start().Restart();
    app.Run(2);
    timer.AlterDuration(5);
    app.StayInBackground(88);

    EXPECT_NEAR(SecondsUntilDone(), 3, kAFrameOrTwo);
    app.Run(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(Runtime, ATimerStartedInTheBackgroundCountsFromTheReturn)
{
    app.Run(20);
    app.App.Pause();
    timer.SetDuration(2).Restart();
    // These 7 seconds exceed the duration of 2, yet none of them count, and the full 2 are still
    // due after Resume.
    app.Run(7);
    app.App.Resume();
    EXPECT_NEAR(SecondsUntilDone(), 2, kAFrameOrTwo);
}

TEST_F(Runtime, APausedTimerStandsStill)
{
    timer.SetDuration(5).Start();
    app.Run(3);
    timer.PauseTimer();
    app.Run(10);
    EXPECT_NEAR(timer.Elapsed(), 3, kAFrameOrTwo);
    timer.ResumeTimer();
    EXPECT_NEAR(SecondsUntilDone(), 2, kAFrameOrTwo);
}

TEST_F(Runtime, OnlyADurationStillAheadRevivesAFinishedTimer)
{
    timer.SetDuration(30).Start();
    app.Run(32);
    // At 32 seconds a duration of 20 is already past, so the timer stays done. With 40 it resumes
    // from its original start, not from zero, and needs 40 - 32 = 8 more.
    EXPECT_TRUE(timer.AlterDuration(20).IsDone());
    timer.AlterDuration(40);
    EXPECT_NEAR(SecondsUntilDone(), 8, kAFrameOrTwo);
}

TEST_F(Runtime, RetriesTakeTheIntervalsRoundFromTheSecond)
{
    timer.SetDuration(3).RetryOnFail().SetRetryDurationsOnFail({1, 2, 4}).Start();
    timer.SetOnComplete(Timer::CompletionTest({AppOwner(), [this] { return ++calls == 4; }}));
    // The first wait is the duration itself, 3. The retries begin with the second interval and
    // wrap round, giving 2, 4 and 1, and the fourth call succeeds.
    for (const double expected : {3, 2, 4, 1}) {
        EXPECT_NEAR(SecondsUntil([this, before = calls] { return calls > before; }), expected, kAFrameOrTwo);
    }
    EXPECT_TRUE(timer.IsDone());
}

TEST_F(Runtime, ATimerMayBeDestroyedByItsOwnCompletion)
{
    auto owned = std::make_unique<Timer>();
    // The next SetOnComplete replaces this test, so it never runs and calls stays 0.
    owned->RetryOnFail().SetOnComplete(Timer::CompletionTest({AppOwner(), [this] { return ++calls < 0; }}));
    // The callback destroys the timer while it is completing, so the timer must not touch its own
    // members after the call.
    owned->SetOnComplete({AppOwner(), [&owned] { owned.reset(); }}).Start();
    app.Step(3);
    EXPECT_EQ(owned, nullptr);
    EXPECT_EQ(calls, 0);
}

TEST_F(Runtime, RepeatedPauseNotificationsAreReportedOnce)
{
    // The first false repeats the state the app is already in and reports nothing. Only the two
    // changes count, one in each direction.
    for (const bool paused : {false, true, true, false, false}) {
        app.App.PauseChanged.Raise(paused);
    }
    EXPECT_EQ(app.EventsNamed("SDK_APP_WENT_BG").size(), 1u);
    EXPECT_EQ(app.EventsNamed("SDK_APP_CAME_FG").size(), 1u);
}

TEST_F(Runtime, ReadinessIsAnnouncedOnceWhenAllFourServicesHaveSpoken)
{
    FakeAttribution attribution;
    QuilloxSDK::AddListener(QuilloxEvent::ON_SDK_READY, count);
    for (const char* sign : {"OnMediationSdkInitializedEvent", "RConf_FetchingCompleted",
                             "InternalAppTracking_AppTrackerInitialized", "FBase_AnalyticsInitialized"}) {
        app.Step();
        // Checked before each sign is sent, so three of the four signs must not be enough.
        EXPECT_EQ(calls, 0);
        QuilloxSDK::SendSDKEvent(sign);
    }
    app.Step(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(Runtime, DelayedActionsWaitForTheirOwnKindOfTime)
{
    ICoroutineRunner& runner = *QuilloxSDK::CoroutineRunner();
    std::string order;
    engine::Time::SetScale(0);
    runner.DoAfterSeconds(0.5f, {AppOwner(), [&] { order += " scaled"; }});
    runner.DoAfterSecondsRealtime(1, {AppOwner(), [&] { order += " real"; }});
    // This condition becomes true through the realtime action, so it also works while scaled time
    // stands still. The scaled action waits until the scale is 1 again, and the stopped one never
    // counts.
    runner.DoAfterCondition([&] { return !order.empty(); }, {AppOwner(), [&] { order += " condition"; }});
    runner.StopCoroutine(runner.DoAfterSecondsRealtime(1, count));
    app.Run(2);
    EXPECT_EQ(order, " real condition");

    engine::Time::SetScale(1);
    app.Run(1);
    EXPECT_EQ(order, " real condition scaled");
    EXPECT_EQ(calls, 0);
}

TEST_F(Runtime, ADelayedActionAndItsConditionEndWithTheirOwner)
{
    auto owner = std::make_unique<engine::Object>();
    QuilloxSDK::CoroutineRunner()->DoAfterCondition([this] { return ++calls > 5; }, {owner.get(), [] { FAIL(); }});
    owner.reset();
    app.Step(10);
    // Ten frames follow the owner's end, but the condition is not tested again and the action
    // never runs.
    EXPECT_EQ(calls, 1);
}

TEST_F(Runtime, OnlyTheMostRecentFingerIsTracked)
{
    using engine::TouchFeed;
    std::string heard;
    TouchTrackingUtility::TouchDownTracked.Add(AppOwner(),
                                               [&](int touches) { heard += " down" + std::to_string(touches); });
    TouchTrackingUtility::TouchUpTracked.Add(AppOwner(),
                                             [&](int touches) { heard += " up" + std::to_string(touches); });
    for (const TouchFeed::Finger finger : {1, 2, 3}) {
        TouchFeed::Press(finger, {9, 9});
        app.Step();
    }
    // Finger 1 lifts unheard because finger 3 is the tracked one. Lifting 3 reports 2 although
    // only finger 2 stays down, so the count still includes the finger being lifted. Cancelling
    // finger 2 is not heard either.
    for (const TouchFeed::Finger finger : {1, 3}) {
        TouchFeed::Release(finger);
        app.Step();
    }
    TouchFeed::CancelAll();
    app.Step(2);
    EXPECT_EQ(heard, " down1 down2 down3 up2");
}

}  // namespace
}  // namespace sdk
