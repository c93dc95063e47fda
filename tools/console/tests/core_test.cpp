/*
 * Runs the console's core from log call to screen: the gate that lets only listed devices have a
 * console, the button that switches panels, the bounded log buffer, and the list and details that
 * show it. Entries reach the buffer through a worker, so the tests log a last message and wait for
 * it to arrive before they compare anything. KeepOnlyWarnings also sets the buffer's limit to the
 * number of messages it is given, and the expected contents depend on that.
 */
#include <sstream>
#include <thread>

#include "tools/console/logs/log_item.h"
#include "tools/console/tests/console_test_app.h"

namespace console {
namespace {

using namespace engine;
using namespace testing;

Texts Numbered(int count)
{
    Texts messages;
    for (int number = 0; number < count; ++number) {
        messages.push_back(fmt::format("entry {}", number));
    }
    return messages;
}

TEST(ConsoleGate, AnUnlistedDeviceHasNoButtonAndNoBuffer)
{
    // The list holds hashes, so a plain device id in it matches nothing. A missing list is quietly
    // taken as not listed, while broken JSON or a value of the wrong type is logged as one error
    // and never as an exception.
    const struct {
        std::optional<std::string> AllowList;
        int Errors;
    } cases[] = {
        {LoadResource("InGameConsole/Config.json").value(), 0},
        {std::nullopt, 0},
        {R"({"_hashedIDFAs": ["test-device"]})", 0},
        {R"({"_hashedIDFAs": [)", 1},
        {R"({"_hashedIDFAs": 7})", 1},
    };
    for (const auto& [allowList, errors] : cases) {
        SCOPED_TRACE(allowList.value_or("no list"));
        ConsoleTestApp app;
        app.AllowList = allowList;
        app.Start();
        EXPECT_EQ(SceneRoot().Find("~_switchingButton"), nullptr);
        EXPECT_EQ(InGameConsole::Logs(), nullptr);
        EXPECT_EQ(app.Logs.Count(LogType::Error, "test devices"), errors);
        EXPECT_EQ(app.Logs.Count(LogType::Exception), 0);
    }
}

TEST_F(ConsoleTest, TheCornerButtonCyclesThePanels)
{
    Start();
    // The third tap leaves both panels hidden, and the fourth starts the round again.
    for (const std::string expected : {"~LogsPanel", "~CommandsPanel", "", "~LogsPanel"}) {
        TapCorner();
        for (const char* panel : {"~LogsPanel", "~CommandsPanel"}) {
            EXPECT_EQ(Shown(panel) != nullptr, panel == expected) << panel << " instead of " << expected;
        }
    }
    EXPECT_EQ(Logs.Problems(), "");
}

TEST_F(ConsoleTest, TheBufferKeepsTheNewestEntriesAndItsRowsFollow)
{
    Start();
    TapCorner();
    const auto rows = [] { return TextsOf(*Shown("~LogItemsScrollRect")); };
    // This also sets the limit to 3, so "d" below pushes out "a".
    KeepOnlyWarnings({"a", "b", "c"});
    EXPECT_THAT(rows(), UnorderedElementsAre("a", "b", "c"));

    Log::Info("not tracked");
    Log::Warning("d");
    AwaitNewestEntry("d");
    EXPECT_THAT(Buffered(), ElementsAre("b", "c", "d"));
    EXPECT_THAT(rows(), UnorderedElementsAre("b", "c", "d"));

    // A limit below one still keeps the newest entry.
    InGameConsoleConfig::SetMaxTrackedLogCount(-5);
    Log::Warning("e");
    AwaitNewestEntry("e");
    EXPECT_THAT(rows(), ElementsAre("e"));
}

TEST_F(ConsoleTest, AFailureEndsTheCaptureOnlyWhileTheFlagIsSet)
{
    Start();
    KeepOnlyWarnings({"a", "b", "c"});
    InGameConsoleConfig::SetStopAfterAnyException(false);
    // With the flag off, an exception of an untracked type is neither kept nor ends the capture,
    // so "d" still gets in.
    Log::Write(LogType::Exception, "untracked");
    Log::Warning("d");
    InGameConsoleConfig::SetStopAfterAnyException(true);
    // With the flag on, the failure is kept although only warnings are tracked, and nothing after
    // it is. The three places go from a, b, c to b, c, d and then to c, d, last.
    Log::Write(LogType::Assert, "last");
    Log::Warning("too late");
    AwaitNewestEntry("last");
    EXPECT_THAT(Buffered(), ElementsAre("c", "d", "last"));
}

TEST_F(ConsoleTest, ALongListIsScrolledWithAFewRows)
{
    Start();
    KeepOnlyWarnings(Numbered(500));
    TapCorner();
    const Node& list = *Shown("~LogItemsScrollRect");
    EXPECT_THAT(TextsOf(list), AllOf(Contains("entry 0"), Not(Contains("entry 30"))));

    // Dragging up by 700 pixels moves the list on, so entry 30 comes into view and entry 0 leaves
    // it.
    Drag({540, 1000}, {540, 1700});
    EXPECT_THAT(TextsOf(list), AllOf(Contains("entry 30"), Not(Contains("entry 0"))));
    // Far more than the list needs, so it must stop at its end with entry 499 there to be tapped.
    TouchFeed::TurnWheel(-1000);
    TestApp::Run(3);
    TapText("entry 499");
    EXPECT_THAT(TextsOf(*Shown("~LogDetailText")), ElementsAre("entry 499\n"));

    list.Get<ScrollView>().ScrollTo(0);
    EXPECT_THAT(TextsOf(list), IsSupersetOf(Numbered(20)));
    // Inactive rows count too, so this bounds all the rows made for the 500 entries, not just
    // those in sight.
    EXPECT_LT(list.FindAllInChildren<InGameConsoleLogItem>(Search::IncludeInactive).size(), 30U);
}

TEST_F(ConsoleTest, DetailsShowAMessageLiterally)
{
    Start();
    KeepOnlyWarnings({"plain", "</b><size=900>x</size>"});
    TapCorner();
    TapText("plain");
    // The second tap must replace the details of the first, not add to them.
    TapText("</b><size=900>x</size>");
    const auto& details = Shown("~LogDetailText")->Get<RichLabel>();
    // Had the tags been read as markup, the plain text would hold only the x.
    EXPECT_EQ(details.PlainText(), "</b><size=900>x</size>\n");
    EXPECT_EQ(details.Style.Fill, ColorOf(LogType::Warning));
}

TEST_F(ConsoleTest, EightThreadsLogAtOnceAndEachKeepsItsOrder)
{
    constexpr int kThreads = 8;
    constexpr int kEach = 250;
    Start();
    TapCorner();
    KeepOnlyWarnings({"first"});
    // Room for 2001: "first" and the 8 * 250 numbered entries fill it exactly, and "last" then
    // pushes out "first" without costing a numbered one.
    InGameConsoleConfig::SetMaxTrackedLogCount(kThreads * kEach + 1);
    // Otherwise the first thread to log its exception would end the capture for the others.
    InGameConsoleConfig::SetStopAfterAnyException(false);
    {
        // The threads are joined at the end of this block, so "last" is certain to be logged after
        // all of theirs.
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < kThreads; ++thread) {
            threads.emplace_back([thread] {
                for (int number = 0; number < kEach; ++number) {
                    Log::Warning("{} {}", thread, number);
                }
                Log::Write(LogType::Exception, "untracked");
            });
        }
        // Frames run while the threads write, so that the panel reads the buffer at the same time.
        Step(60);
    }
    Log::Warning("last");
    AwaitNewestEntry("last");

    std::vector<int> next(kThreads);
    for (const std::string& message : Buffered()) {
        // "last" does not parse as two numbers and is passed over. For the rest, each thread's
        // numbers must come as 0, 1, 2 and so on, with none missing.
        if (int thread = 0, number = 0; std::istringstream(message) >> thread >> number) {
            ASSERT_EQ(number, next.at(thread)++);
        }
    }
    EXPECT_THAT(next, Each(kEach));
    // Untracked exceptions still colour the button.
    EXPECT_EQ(Shown("~_switchingButton")->Get<Image>().Tint, (Color{1, 0, 1, 1}));
}

}  // namespace
}  // namespace console
