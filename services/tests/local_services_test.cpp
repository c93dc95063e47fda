/*
 * Drives the local services through their public calls and checks what they leave behind: files on
 * disk, log entries, callback results and scene nodes. Each test makes its own TestApp, and those
 * that need the disk then open DataFolder on a temporary folder before the service is first used.
 * Work that spans frames is moved along by hand with Step, Run or RunUntil, so a result is checked
 * after the frames it needs.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/data_folder.h"
#include "engine/platform/files.h"
#include "engine/render/sprite_renderer.h"
#include "engine/testing/loopback_server.h"
#include "engine/testing/temporary_folder.h"
#include "engine/testing/test_app.h"
#include "services/attribution.h"
#include "services/in_scene_adverts.h"
#include "services/local/journal.h"
#include "services/stall_watchdog.h"
#include "services/store_review.h"

namespace services {
namespace {

using namespace engine;

TEST(Journal, RotatesWhenFullAndMendsATornLine)
{
    // Declared before the app and so destroyed after it, which keeps the folder in place while the
    // app shuts down.
    const TemporaryFolder folder;
    TestApp app;
    DataFolder::Open(folder.Path());
    const std::string path = folder.Path() + "/journal/test.jsonl";
    const auto line = [](const std::string& name) { return R"({"name":")" + name + R"(","parameters":{}})" + "\n"; };

    // The third value is a real line break. It has to come out as an escape, or one record would
    // spread over two lines of the file.
    Journal("test").Append("a", {{"n", std::int64_t{1}}, {"none", std::monostate()}, {"t", "\n"}});
    EXPECT_EQ(ReadFile(path), R"({"name":"a","parameters":{"n":1,"none":null,"t":"\n"}})"
                              "\n");

    // Leaves a record cut off in the middle, without its line break, as an interrupted write
    // would.
    WriteFileAtomically(path, "{\"na");
    // A line for a one-letter name is 29 bytes, so the limit is 58.
    Journal journal("test", 2 * line("b").size());
    journal.Append("b", {});
    // The torn text is kept but closed with a line break, so that it spoils no record but itself.
    EXPECT_EQ(ReadFile(path), "{\"na\n" + line("b"));
    for (const char* name : {"c", "d", "e"}) {
        journal.Append(name, {});
    }
    // The file held 5 + 29 = 34 bytes, and "c" would have made 63, so it began a new file. "d"
    // filled that to exactly 58, which still fits, and "e" began another. There is one previous
    // file, so the torn line and "b" are gone by now.
    EXPECT_EQ(ReadFile(folder.Path() + "/journal/test.previous.jsonl"), line("c") + line("d"));
    EXPECT_EQ(ReadFile(path), line("e"));
}

TEST(Journal, IsForItsOwnerAloneAndSaysWhichFileCannotBeWrittenAndWhy)
{
    using std::filesystem::perms;
    const TemporaryFolder folder;
    TestApp app;
    DataFolder::Open(folder.Path());
    const std::string journals = folder.Path() + "/journal/";
    const auto permissionsOf = [](const std::string& path) { return std::filesystem::status(path).permissions(); };

    // With a limit of one byte the second line cannot join the first, so two appends are enough to
    // make both files.
    Journal journal("test", 1);
    journal.Append("a", {});
    journal.Append("b", {});
    EXPECT_EQ(permissionsOf(journals), perms::owner_all);
    EXPECT_EQ(permissionsOf(journals + "test.jsonl"), perms::owner_read | perms::owner_write);
    EXPECT_EQ(permissionsOf(journals + "test.previous.jsonl"), perms::owner_read | perms::owner_write);

    WriteFileAtomically(journals + "older.jsonl", "");
    // A file that others can already read must be narrowed when it is next written, not just
    // created with the right permissions.
    std::filesystem::permissions(journals + "older.jsonl", perms::owner_read | perms::owner_write | perms::others_read);
    Journal("older").Append("a", {});
    EXPECT_EQ(permissionsOf(journals + "older.jsonl"), perms::owner_read | perms::owner_write);

    // A directory in the file's place makes opening fail whatever rights the test runs with.
    std::filesystem::create_directory(journals + "blocked.jsonl");
    Journal blocked("blocked");
    blocked.Append("a", {});
    blocked.Append("b", {});
    EXPECT_EQ(app.Logs.Problems(), "");
    // Two appends failed, but the journal warns of it once.
    EXPECT_EQ(app.Logs.Count(LogType::Warning, "blocked"), 1);
    EXPECT_EQ(app.Logs.Count(LogType::Warning, "Cannot open " + journals + "blocked.jsonl: Is a directory"), 1);
}

TEST(LocalAttribution, TheAdvertisingIdIsMadeOnceAndKept)
{
    const TemporaryFolder folder;
    std::vector<std::string> ids;
    // The second run has a new app over the same folder, so an equal id shows that it was kept
    // between runs.
    for (int run = 0; run < 2; ++run) {
        TestApp app;
        DataFolder::Open(folder.Path());
        Attribution::Current().RequestAdvertisingId([&](const std::string& id) { ids.push_back(id); });
        app.Step();
    }
    EXPECT_EQ(ids.at(0).size(), 36U);
    EXPECT_EQ(ids.at(0), ids.at(1));
}

TEST(LocalStoreReview, ATicketLaunchesOneFlow)
{
    TestApp app;
    const int ticket = StoreReview::Current().RequestReviewFlow()->Ticket;
    const auto flow = StoreReview::Current().LaunchReviewFlow(ticket);
    // The first flow has not been stepped yet, so the ticket is spent by launching, not by
    // finishing. The refusal is there at once, without a frame.
    EXPECT_NE(StoreReview::Current().LaunchReviewFlow(ticket)->Error, "");
    EXPECT_TRUE(app.RunUntil([&] { return flow->IsDone; }));
    EXPECT_EQ(flow->Error, "");
}

TEST(LocalInSceneAdverts, FillsUnitsInFrontOfTheCameraUntilStopped)
{
    TestApp app;
    // The camera stands at the origin, unrotated, so a positive z is in front of it and a negative
    // one behind.
    Node& ahead = SceneRoot().AddChild("Ahead", {.Position = {0, 0, 5}}).Add<InSceneAdUnit>().Node();
    Node& behind = SceneRoot().AddChild("Behind", {.Position = {0, 0, -5}}).Add<InSceneAdUnit>().Node();
    InSceneAdverts::Current().SetMainCamera(SceneRoot().AddChild("Camera").Add<Camera>());
    InSceneAdverts::Current().Start({.ApiKey = "key"});
    app.Step();
    EXPECT_NE(ahead.TryGet<SpriteRenderer>(), nullptr);
    EXPECT_EQ(behind.TryGet<SpriteRenderer>(), nullptr);
    InSceneAdverts::Current().Stop();
    app.Step();
    EXPECT_EQ(ahead.TryGet<SpriteRenderer>(), nullptr);
    // Stopping has to remove the child node made for the advert as well as the renderer.
    EXPECT_EQ(ahead.Find("Lettering"), nullptr);
}

TEST(StallWatchdog, LogsEachStallOnce)
{
    TestApp app;
    const auto reports = [&] { return app.Logs.Count(LogType::Warning, "not responding"); };
    StallWatchdog watchdog;
    watchdog.Start();
    // The count runs over both stalls: it must be 1 after the first and 2 after the second.
    // Running the app in between ends the first stall, so that the next counts as a new one.
    for (int stall = 1; stall <= 2; ++stall) {
        app.Run(20);
        // Moves the clock just past the limit without running a frame, which is what a stall looks
        // like.
        app.Clock.Advance(StallWatchdog::kStallSeconds + 0.1);
        ASSERT_TRUE(WaitUntil([&] { return reports() >= stall; }));
        EXPECT_EQ(reports(), stall);
    }
}

}  // namespace
}  // namespace services
