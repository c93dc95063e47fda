/*
 * Checks how analytics events are numbered, routed to back ends and filled up with game progress,
 * and how sessions are counted. The fixture boots an application before each of its tests, so the
 * numbers start at zero. Events are compared as JSON text, which makes the order of their entries
 * part of the expectation. The session test builds its own applications, because the stored count
 * has to be in place before Boot().
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input.h"
#include "sdk/core/store/user_data.h"
#include "sdk/core/tests/sdk_test_app.h"

namespace sdk {
namespace {

using engine::LogType;
using QuilloxSDK::SendAnalyticEvent;

class Analytics : public testing::Test {
protected:
    Analytics() { app.Boot(); }

    std::string Latest() const { return Value(app.Events.back().Data).ToText(); }

    static std::string Trigger()
    {
        const Parameters progress = InGameAnalyticsProvider::GetGameProgressTracingParameters();
        // Tells a missing entry apart from the text that stands for no clicks yet, which is a
        // value like any other.
        return progress.Contains("TriggerAction") ? progress.At("TriggerAction").ToText() : "(none)";
    }

    SdkTestApp app;
};

TEST_F(Analytics, EventsAreNumberedAcrossBackEndsAndGoWhereTheyAreSent)
{
    std::string heard;
    for (const std::string platform : {"FIREBASE", "GAME_ANALYTICS"}) {
        const auto hear = [&heard, platform](const AnalyticEvent& event) {
            heard += platform[0] + event.Data.At("sequence_id").ToText();
        };
        QuilloxSDK::AddListener("InternalAnalytic_EventOccuredForPlatform_" + platform, {AppOwner(), hear});
    }

    // An option with an unknown name changes nothing: the event goes out as if it had none.
    SendAnalyticEvent("Plain", {}, {{"Platforms", "ignored"}});
    EXPECT_EQ(Latest(), R"({"session_num":0,"sequence_id":0})");
    SendAnalyticEvent("One", {}, EventOptions::SelectedPlatforms({"FIREBASE"}));
    SendAnalyticEvent("Two", {}, EventOptions::SelectedPlatforms({"GAME_ANALYTICS", "All", "FIREBASE"}));
    SendAnalyticEvent("Nowhere", {}, EventOptions::SelectedPlatforms({}));
    SendAnalyticEvent("All", {{"coins", 5}}, EventOptions::SelectedPlatforms({"All"}));

    // One takes number 1 and Two takes 2, which reaches its back ends in the order of its list;
    // "All" between other names adds no general delivery. Nowhere is delivered to nobody but still
    // uses up 3, so the last event gets 4.
    EXPECT_EQ(heard, "F1G2F2");
    EXPECT_EQ(app.Events.size(), 2u);
    EXPECT_EQ(Latest(), R"({"coins":5,"session_num":0,"sequence_id":4})");
    EXPECT_EQ(app.Logs.Problems(), "");
}

TEST_F(Analytics, AMalformedEventIsLoggedAndNotRouted)
{
    SendAnalyticEvent("Numbered", {{"sequence_id", 9}});
    SendAnalyticEvent("NoFlag", {}, {{"WithGameProgress", "yes"}});
    SendAnalyticEvent("NoList", {}, {{"SelectedPlatforms", "FIREBASE"}});
    SendAnalyticEvent("UsesUpANumber", {}, {{"SelectedPlatforms", nullptr}});
    EXPECT_TRUE(app.Events.empty());
    EXPECT_EQ(app.Logs.Count(LogType::Exception), 4);

    SendAnalyticEvent("Sound");
    // Four events failed but only one number is gone: the others were refused before they were
    // given one.
    EXPECT_EQ(Latest(), R"({"session_num":0,"sequence_id":1})");
}

TEST_F(Analytics, ProgressFillsInWhatTheSenderLeftOut)
{
    InGameAnalyticsProvider::Register({[] { return 4; }, [] { return "Aa"; },
                                       [] {
                                           return Parameters{{"LevelTag", "Own"}};
                                       }});
    // The sender's 99 wins over the 4 of the registered function. In the same way the LevelTag
    // among the game's own parameters wins, and "Aa" does not appear.
    SendAnalyticEvent("Event", {{"LevelIndex", 99}}, EventOptions::WithGameProgress());
    EXPECT_EQ(Latest(), R"({"LevelIndex":99,"TriggerAction":"[NO_CLICKS_YET]","PrevOppLevelIndex":-1,)"
                        R"("LevelTag":"Own","session_num":0,"sequence_id":0})");
}

TEST_F(Analytics, AGameWithoutALevelIsLeftOutQuietlyButAMissingFunctionIsNot)
{
    // T appears only as the return type and cannot be deduced, so the calls below have to name the
    // operator with its type.
    const auto noSession = []<class T>() -> T { throw std::logic_error("no session"); };
    InGameAnalyticsProvider::Register({[&] { return noSession.operator()<int>(); },
                                       [&] { return noSession.operator()<std::string>(); },
                                       [&] { return noSession.operator()<Parameters>(); }});
    EXPECT_EQ(Value(InGameAnalyticsProvider::GetGameProgressTracingParameters()).ToText(),
              R"({"TriggerAction":"[NO_CLICKS_YET]","PrevOppLevelIndex":-1})");
    EXPECT_EQ(app.Logs.Problems(), "");

    // The two functions left out stay empty, which is refused at registration and not at the first
    // event.
    EXPECT_THROW(InGameAnalyticsProvider::Register({.GetCurrentLevelIndex = [] { return 1; }}), NullReferenceError);
}

TEST_F(Analytics, TheTriggerIsTheButtonUnderTheFingerAndIsRememberedAfterIt)
{
    engine::Node& popup = engine::AddCanvas(engine::SceneRoot(), "Popup", 1).Node();
    // The button fills the whole canvas, so a touch at any point of it will hit.
    engine::AddButton(popup, "Next", {}, engine::kFillParent);
    app.Step();

    engine::TouchFeed::Press(0, {500, 500});
    app.Step();
    EXPECT_EQ(Trigger(), "Popup/Next");
    // Cancelling is no release: the button is remembered from its press, marked Down. The full tap
    // further on marks it Up.
    engine::TouchFeed::CancelAll();
    app.Step(2);
    EXPECT_EQ(Trigger(), "[CachedTrack(Down)]Popup/Next");

    app.Tap({500, 500});
    app.Step();
    EXPECT_EQ(Trigger(), "[CachedTrack(Up)]Popup/Next");

    popup.Destroy();
    // Nothing lies under this tap any more, and it also clears the button remembered before.
    app.Tap({500, 500});
    EXPECT_EQ(Trigger(), "(none)");
}

TEST_F(Analytics, ANewSessionBeginsAfterMoreThanTwoMinutesAway)
{
    // Exactly 120 seconds is still the same session; 121 begins the next one.
    app.StayInBackground(120);
    EXPECT_TRUE(app.EventsNamed("SDK_NEW_SESSION_AFTER_BG").empty());
    app.StayInBackground(121);
    EXPECT_EQ(Value(app.EventsNamed("SDK_NEW_SESSION_AFTER_BG")).ToText(), R"([{"session_num":1,"sequence_id":0}])");
}

TEST(Sessions, EachRunCountsWhateverTheStoreHeld)
{
    const struct {
        Value Stored;
        int Session;
        // A text, a list and a number too large for an int each log one error and count as a first
        // run, session 0. The largest int stays as it is instead of overflowing.
        int Errors;
    } cases[] = {{4, 5, 0}, {"many", 0, 1}, {ValueList{1}, 0, 1}, {1e30, 0, 1}, {2147483647, 2147483647, 0}};
    for (const auto& each : cases) {
        SdkTestApp app;
        UserData::Save("SDK_USER_SESSION_COUNT", each.Stored);
        app.Boot();
        SendAnalyticEvent("Event");
        EXPECT_EQ(app.Events.at(0).Data.At("session_num").As<int>(), each.Session);
        EXPECT_EQ(app.Logs.Count(LogType::Error), each.Errors);
    }
}

}  // namespace
}  // namespace sdk
