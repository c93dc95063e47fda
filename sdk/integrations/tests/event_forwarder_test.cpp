/*
 * Runs a whole game against a loopback server that serves the allow-list and also receives the
 * logs. WatchedGame prepares the server, the settings and some recognizable secrets, then starts
 * the app and lets it run until the forwarder has decided whether this device may post. One test
 * follows a listed device from its session post to its last log at quitting; the other makes sure
 * that an unlisted device, or a list that cannot be used, leads to no post.
 */
#include "engine/platform/preferences.h"
#include "sdk/core/store/sdk_config.h"
#include "sdk/integrations/tests/integration_test_app.h"

namespace sdk {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// A game whose allow-list and logging server are on loopback, run until the logger has decided.
struct WatchedGame {
    // The replies, settings and keys all have to be in place before App.Start, since the startup
    // hooks already use them.
    explicit WatchedGame(const engine::ServerReply& allowList)
    {
        Server.Answer("/", {});
        Server.Answer("/logger_device_ids.txt", allowList);
        App.Settings.AllowListUrl = App.Settings.LoggingUrl = Server.Url();
        App.Settings.AdvertisingId = "this-device";
        for (int index = 0; index < SDKConfig::kKeyCount; ++index) {
            const auto key = static_cast<SDKConfig::SDKConfigKeys>(index);
            // Plants one known text in the attribution keys and in those with _KEY in their name,
            // so that a leak shows up as "s3cret" in a post or in the log.
            if (const std::string name = ToString(key);
                name.starts_with("STR_ADJUST") || name.find("_KEY") != name.npos) {
                SDKConfig::SetConfig(key, "s3cret");
            }
        }
        App.Start();
        // The requests build on each other, and a new one may need a frame to be sent. Waiting for
        // the network passes no game time, so waits and frames have to alternate.
        for (int frame = 0; frame < 60; ++frame) {
            App.AwaitNetwork();
            App.Step();
        }
        App.AwaitNetwork();
    }

    std::vector<engine::ServedRequest> Posts() const
    {
        std::vector<engine::ServedRequest> posts = Server.Requests();
        // Removes the other requests the server has seen, such as the download of the allow-list.
        std::erase_if(posts, [](const engine::ServedRequest& request) { return request.Method != "POST"; });
        return posts;
    }

    engine::LoopbackServer Server;
    IntegrationTestApp App;
};

TEST(EventForwarder, AListedDevicePostsItsSessionAndThenAGaplessLogWithNoSecrets)
{
    WatchedGame game({.Body = R"(["other", "this-device"])"});
    // The startup has posted already, so the posts are counted from here. The warning and the
    // event that follow must share a single post.
    const std::size_t postsBefore = game.Posts().size();
    engine::Log::Warning("café");
    QuilloxSDK::SendAnalyticEvent("Probe", {{"Country", "own"}});
    game.App.Step(3);
    game.App.AwaitNetwork();
    EXPECT_EQ(game.Posts().size(), postsBefore + 1);
    engine::Log::Info("last words");
    // "last words" has had no frame in which to be sent, so quitting has to post what is still
    // queued.
    game.App.App.Quit();
    game.App.AwaitNetwork();

    const std::vector<engine::ServedRequest> posts = game.Posts();
    ASSERT_EQ(posts.at(0).Target, "/session");
    const Parameters session = SerializingUtility::FromJson(posts[0].Body).As<Parameters>();
    EXPECT_EQ(session.At("DeviceId").ToText(), "this-device");
    std::vector<Parameters> records;
    // The first post is the session, and the rest are logs. A log's body is a JSON list of texts,
    // each of which is a JSON object again, hence the two rounds of parsing.
    for (const engine::ServedRequest& post : std::span(posts).subspan(1)) {
        EXPECT_EQ(post.Target, "/log");
        EXPECT_THAT(post.Body, testing::Not(HasSubstr("s3cret")));
        for (const std::string& text : Convert<std::vector<std::string>>(SerializingUtility::FromJson(post.Body))) {
            const Parameters& record = records.emplace_back(SerializingUtility::FromJson(text).As<Parameters>());
            // The numbers run on from post to post, starting at 0: the third record must have
            // EventNumber 2. A lost, repeated or reordered record would break the row.
            EXPECT_EQ(record.At("EventNumber").ToText(), std::to_string(records.size() - 1));
            EXPECT_EQ(record.At("SessionId").ToText(), session.At("SessionId").ToText());
        }
    }
    EXPECT_THAT(Each(records, "LogString"),
                testing::IsSupersetOf({"Logger FetchDeviceIds called", "caf?", "last words"}));
    EXPECT_THAT(Each(records, "EventData"),
                Contains(testing::AllOf(HasSubstr(R"("Country":"own")"), HasSubstr(R"("event_name":"Probe")"))));
    EXPECT_EQ(engine::Preferences::Get("CachedDeviceId"), "this-device");
    EXPECT_FALSE(game.App.Logs.Contains("s3cret"));
}

TEST(EventForwarder, AnyOtherDevicePostsNothing)
{
    // The flag tells a failure from a plain no. A list without this device is a valid answer; a
    // status of 500 is a failure even though its body names the device, and so is a JSON object in
    // place of a list.
    const std::pair<engine::ServerReply, bool> cases[] = {
        {{.Body = R"(["other"])"}, false},
        {{.Status = 500, .Body = R"(["this-device"])"}, true},
        {{.Body = R"({"this-device": 1})"}, true},
    };
    for (const auto& [allowList, isFailure] : cases) {
        SCOPED_TRACE(allowList.Body);
        WatchedGame game(allowList);
        game.App.App.Quit();
        game.App.AwaitNetwork();
        EXPECT_TRUE(game.Posts().empty());
        EXPECT_EQ(game.App.EventsNamed("IdFetchError").size(), isFailure ? 1U : 0U);
        // The default "unwritten" separates a key that was never stored from one that holds an
        // empty text. A valid list without the device stores the empty text, while a failure
        // leaves the key alone.
        EXPECT_EQ(engine::Preferences::Get("CachedDeviceId", "unwritten"), isFailure ? "unwritten" : "");
    }
}

}  // namespace
}  // namespace sdk
