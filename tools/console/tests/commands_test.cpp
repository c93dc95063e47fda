/*
 * Checks how bound methods, fields and properties become rows of the commands panel, and how
 * typing and tapping there reach the bound code. Most tests hand their bindings to Start, work a
 * row as a user would, and then look at the bound variable or at the Subject in the app state,
 * where the bound functions leave their traces. Grouping is checked on the registry alone, without
 * booting the app.
 */
#include "tools/console/commands/bindings.h"
#include "tools/console/tests/console_test_app.h"

namespace console {
namespace {

enum class Mood { Calm, Cross, Glad };

}  // namespace

template <>
std::map<Mood, std::string> EnumNames()
{
    // The order here differs from the values, which are Calm 0, Cross 1 and Glad 2. A call with
    // Glad must therefore pass 2, its value, and not 0, its place in some list.
    return {{Mood::Glad, "Glad"}, {Mood::Calm, "Calm"}, {Mood::Cross, "Cross"}};
}

namespace {

using namespace engine;
using namespace testing;

/// What the commands under test act on.
struct Subject {
    Texts Calls;
    int Reads = 0;
    std::optional<std::string> Name;
};

void Act(unsigned count, float share, const std::string& name, bool isLoud, Mood mood, Vec2 place)
{
    AppState<Subject>().Calls.push_back(
        fmt::format("{} {} {} {} {} {}", count, share, name, isLoud, static_cast<int>(mood), place.x));
}

CommandData BindAct()
{
    // A bare name leaves the input empty, while a pair also gives the text or choice that the row
    // starts with.
    return BindMethod("Act", "", Act, "count", {"share", 0.25f}, "name", {"isLoud", true}, {"mood", Mood::Cross},
                      "place");
}

int CountRead()
{
    return ++AppState<Subject>().Reads;
}

TEST_F(ConsoleTest, AMethodIsCalledWithTypedArguments)
{
    Start({BindAct()});
    Node& row = Row("Act");
    // The Vec2 has a caption but nothing to edit, so "Call" follows it at once and the method gets
    // a zero vector.
    EXPECT_THAT(TextsOf(row), ElementsAre("Act [METHOD]", "count:", "", "share:", "0.25", "name:", "",
                                          "isLoud:", "True", "mood:", "Cross", "place:", "Call"));
    // The index counts input fields alone, so name is 2. The x is dropped from "4x2", which leaves
    // 42, and the comma of "1,5" is taken as a decimal point.
    Type(row, "4x2", 0);
    Type(row, "1,5", 1);
    Type(row, "Zoë", 2);
    // Tapping the shown value flips it to False. For the enum, tapping Cross brings up Glad to be
    // tapped next.
    TapText("True");
    TapText("Cross");
    TapText("Glad");
    EXPECT_THAT(AppState<Subject>().Calls, IsEmpty());
    Call("Act");
    EXPECT_THAT(AppState<Subject>().Calls, ElementsAre("42 1.5 Zoë false 2 0"));
    EXPECT_EQ(Logs.Problems(), "");
}

TEST_F(ConsoleTest, BadTextIsLoggedAndCallsNothing)
{
    Start({BindAct()});
    int failures = 0;
    // None of these fits an unsigned count: 4294967296 is one more than 32 bits can hold. Each
    // must add exactly one logged exception.
    for (const char* text : {"", "-", "-1", "4294967296"}) {
        Type(Row("Act"), text);
        Call("Act");
        EXPECT_EQ(Logs.Count(LogType::Exception), ++failures) << text;
    }
    EXPECT_THAT(AppState<Subject>().Calls, IsEmpty());
}

TEST_F(ConsoleTest, AFieldChangesOnlyOnSet)
{
    bool flag = false;
    double ratio = 2.5;
    Vec2 place(0);
    // The fields are bound to these locals themselves, so the rows write straight into them.
    Start({BindField("Name", "", AppState<Subject>().Name), BindField("Place", "", place), BindField("Flag", "", flag),
           BindField("Ratio", "", ratio)});
    EXPECT_THAT(TextsOf(Row("Name")), ElementsAre("Name [FIELD]", "Fetch", "", "Set"));
    EXPECT_THAT(TextsOf(Row("Place")), ElementsAre("Place [FIELD]"));

    TapText("False", Row("Flag"));
    // Fetch puts the variable's value back into the row, undoing the tap before it. The next tap
    // needs that, as it looks for "False" again.
    TapText("Fetch", Row("Flag"));
    EXPECT_FALSE(flag);
    TapText("False", Row("Flag"));
    TapText("Set", Row("Flag"));
    EXPECT_TRUE(flag);

    // A lone comma is no number, so Set leaves the 2.5 alone.
    Type(Row("Ratio"), ",");
    TapText("Set", Row("Ratio"));
    EXPECT_EQ(ratio, 2.5);
    Type(Row("Ratio"), "-1,5");
    TapText("Set", Row("Ratio"));
    EXPECT_EQ(ratio, -1.5);
}

TEST_F(ConsoleTest, APropertyIsReadAndWrittenByItsButtons)
{
    // The plus turns the lambda into a plain function pointer.
    const auto get = +[] { return AppState<Subject>().Name; };
    const auto set = +[](const std::string& name) { AppState<Subject>().Name = name; };
    Start({BindProperty("Name", "", get, set)});
    Node& row = Row("Name");
    EXPECT_THAT(TextsOf(row), Contains("get result: *Not Called Yet*"));
    TapText("Call Getter");
    EXPECT_THAT(TextsOf(row), Contains("get result: null"));
    Type(row, "Abel");
    TapText("Call Setter");
    TapText("Call Getter");
    EXPECT_THAT(TextsOf(row), Contains("get result: Abel"));
}

TEST(ConsoleAutoCall, RefreshesWhenShownOrEveryFrame)
{
    for (const bool onEnable : {true, false}) {
        ConsoleTestApp app;
        app.Start({BindAutoCallProperty("Reads", "", CountRead, {.UpdateOnUpdate = true, .UpdateOnEnable = onEnable})});
        // Booting alone must not read the property, because its row is not shown yet.
        EXPECT_EQ(AppState<Subject>().Reads, 0);
        const Node& row = app.Row("Reads");
        // Taken after Row has opened the panel. With UpdateOnEnable the count stays at the one
        // read from that opening, even though UpdateOnUpdate is set too; without it, five steps
        // add five reads.
        const int before = AppState<Subject>().Reads;
        app.Step(5);
        EXPECT_THAT(app.TextsOf(row), ElementsAre("Reads", std::to_string(onEnable ? 1 : before + 5)));
    }
}

TEST_F(ConsoleTest, GroupsAreMetKindByKind)
{
    int field = 0;
    RegisterCommands({BindField("field", "B", field), BindAutoCallProperty("auto", "A", CountRead),
                      BindAutoCallProperty("auto", "B", CountRead), BindProperty("property", "B", CountRead)});
    RegisterCommands({BindMethod("method", "", CountRead), BindMethod("method", "B", CountRead)});
    Texts order;
    for (const CommandGroup& group : GatherBindingInfo()) {
        for (const CommandData& command : group.Commands) {
            order.push_back(group.Name + ':' + command.Label);
        }
    }
    // Methods are gathered first, then properties, auto-called properties and fields, whatever the
    // order of registration. A group stands where it was first met, so B, known from its method,
    // comes before A although A:auto was registered before B:auto.
    EXPECT_THAT(order, ElementsAre(":method", "B:method", "B:property", "B:auto", "B:field", "A:auto"));
}

TEST_F(ConsoleTest, TheConsolesOwnCommandsChangeWhatItKeeps)
{
    Start(InGameConsoleConfig::Commands());
    TapText("Call Setter", Row("Stop Tracking After An Exception"));
    Type(Row("Set Buffered Log Count"), "2");
    Call("Set Buffered Log Count");
    TapText("False", Row("Set Tracking Log Types"));
    Call("Set Tracking Log Types");

    Log::Write(LogType::Exception, "exception");
    Log::Warning("warning");
    Log::Error("error");
    AwaitNewestEntry("error");
    // With room for two entries, a tracked warning would have pushed the exception out.
    EXPECT_THAT(Buffered(), ElementsAre("exception", "error"));
}

}  // namespace
}  // namespace console
