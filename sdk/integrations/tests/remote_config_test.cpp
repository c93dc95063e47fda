/*
 * Feeds the remote configuration from a loopback server and checks which document the game starts
 * on, when it starts, and which values it then reads. ConfiguredGame sets up the server's reply
 * and an optional cached document, boots the app, and notes the time and a sample value at the
 * first FETCHING_COMPLETED. Later tests cover the report to the logging server, the choice between
 * packages and filters, number conversion and version comparison. Time is simulated, so a reply
 * that is awaited costs no game time, and 12 seconds is the deadline the tests count on.
 */
#include "engine/core/time.h"
#include "engine/platform/preferences.h"
#include "sdk/integrations/remote_config/filters.h"
#include "sdk/integrations/remote_config/rc_value_self_check.h"
#include "sdk/integrations/tests/integration_test_app.h"

namespace sdk {
namespace {

using engine::Preferences;
using testing::ElementsAre;

// The preference under which the document is kept for the next run.
constexpr const char* kCache = "_RCData";

// Wraps the entries in a document with one main package. They are pasted in as raw JSON, so the
// caller supplies the commas between them.
std::string MainPackage(const std::string& values)
{
    return R"([{"IsMainConfig": true, "Values": [)" + values + "]}]";
}

std::string DocumentSaying(const std::string& source)
{
    return MainPackage(R"({"Key": "Source", "Value": ")" + source + R"("})");
}

/// A game whose configuration comes from a loopback server. It notes what it would have built its first level from.
struct ConfiguredGame {
    // The cache and the settings are written before App.Start, because the request goes out in the
    // first startup phase.
    explicit ConfiguredGame(const engine::ServerReply& reply, const std::string& cache = {})
    {
        Server.Answer("/tesmir_ad_hoc", reply);
        LoggingServer.Answer("/", {});
        App.Settings.RemoteConfigUrl = Server.Url();
        App.Settings.LoggingUrl = LoggingServer.Url();
        App.Settings.AdvertisingId = "this-device";
        if (!cache.empty()) {
            Preferences::Set(kCache, cache);
        }
        const auto onCompleted = [this] {
            // The event can come more than once; only the first one counts, as a game would build
            // its level then.
            if (!StartedAt) {
                StartedAt = engine::Time::RealNow();
                SourceAtStart = QuilloxSDK::RC_GetString("Source", "default");
            }
        };
        QuilloxSDK::AddListener(QuilloxEvent::RemoteConfig::FETCHING_COMPLETED, {AppOwner(), onCompleted});
        App.Start();
        // A held reply does not end until it is released, so waiting for it here would fail the
        // test.
        if (!reply.IsHeld) {
            App.AwaitNetwork();
        }
        App.Run(0.5);
    }
    // Runs before the members are destroyed, so a reply still held is let go while the server and
    // the app both exist.
    ~ConfiguredGame() { Server.Release(); }

    engine::LoopbackServer Server;
    engine::LoopbackServer LoggingServer;
    IntegrationTestApp App;
    std::optional<double> StartedAt;
    std::string SourceAtStart;
};

TEST(RemoteConfig, TheGameStartsOnTheBestDocumentWhateverTheServerDoes)
{
    const std::string fresh = DocumentSaying("server");
    const std::string cached = DocumentSaying("cache");
    const struct {
        const char* Name;
        engine::ServerReply Reply;
        std::string Cache;
        std::string Source;
        double StartsAt;
    } cases[] = {
        {"in time", {.Body = fresh}, cached, "server", 0},
        {"never", {.Body = fresh, .IsHeld = true}, cached, "cache", 12},
        {"never, no cache", {.Body = fresh, .IsHeld = true}, "", "default", 12},
        {"cut off", {.Body = fresh, .IsCutOff = true}, cached, "cache", 12},
        {"status 500", {.Status = 500, .Body = fresh}, cached, "cache", 12},
        {"sign-in page", {.Body = "<html>Welcome</html>"}, cached, "cache", 0},
        {"another JSON", {.Body = R"({"error": 1})"}, cached, "cache", 0},
        {"empty", {.Body = ""}, cached, "cache", 0},
        {"malformed, no cache", {.Body = "[{"}, "", "default", 0},
        {"broken cache", {.Status = 404}, "[1, 2]", "default", 12},
    };
    // A failed transfer (held, cut off, status 500 or 404) keeps the game waiting until 12
    // seconds. An answer that arrives whole but holds no usable document settles the matter at
    // once, at 0. Both then fall back to the cache, and to the defaults if there is none or it is
    // unusable.
    for (const auto& known : cases) {
        SCOPED_TRACE(known.Name);
        ConfiguredGame game(known.Reply, known.Cache);
        game.App.Run(30);

        // The -1 makes a game that never started fail, even where the expected time is 0.
        EXPECT_NEAR(game.StartedAt.value_or(-1), known.StartsAt, 0.2);
        EXPECT_EQ(game.SourceAtStart, known.Source);
        EXPECT_EQ(QuilloxSDK::RC_GetString("Source", "default"), known.Source) << "the hosted service took over";
        // Only a good document from the server may replace the cache; a bad answer leaves it as it
        // was, even when the cache itself is broken.
        EXPECT_EQ(Preferences::Get(kCache), known.Source == "server" ? fresh : known.Cache);
        EXPECT_EQ(game.App.EventsNamed("RcFetchDuration").size(), known.Source == "server" ? 1U : 0U);
        // Starting on the defaults is reported once as an invalid group; starting on a document
        // without a group is not reported.
        EXPECT_EQ(game.App.EventsNamed("GA_RC_AB_GROUP_INVALID").size(), known.Source == "default" ? 1U : 0U);
        EXPECT_EQ(game.App.Logs.Count(engine::LogType::Exception), 0) << game.App.Logs.Problems();
    }
}

TEST(RemoteConfig, ALateDocumentIsOnlyKeptForTheNextRun)
{
    ConfiguredGame game({.Body = DocumentSaying("server"), .IsHeld = true}, DocumentSaying("cache"));
    // Well past the deadline, so the game already runs on the cached document when the server
    // finally answers.
    game.App.Run(20);
    game.Server.Release();
    game.App.AwaitNetwork();
    game.App.Run(1);

    // The values must not change under a running game, so the late document goes to the
    // preferences only. It is not reported to the logging server either.
    EXPECT_EQ(QuilloxSDK::RC_GetString("Source", "default"), "cache");
    EXPECT_EQ(Preferences::Get(kCache), DocumentSaying("server"));
    EXPECT_THAT(Each(game.App.EventsNamed("ApplyingLocalRC"), "IsFetchedFromLocalCache"), ElementsAre("True"));
    EXPECT_TRUE(game.LoggingServer.Requests().empty());
}

TEST(RemoteConfig, ADocumentInTimeIsReportedToTheLoggingServer)
{
    ConfiguredGame game({.Body = MainPackage(R"({"Key": "ConfigID", "Value": "c7"})"),
                         .Headers = {{"x-country-code", "TR"}, {"X-KV-Fetch-Duration", "12"}}});
    game.App.AwaitNetwork();

    // One request is enough when the first answer is good, which matches the FetchRetryCount of 0
    // in the report.
    EXPECT_EQ(game.Server.Requests().size(), 1U);
    const std::string report = game.LoggingServer.Requests("/tesmir_ad_hoc").at(0).Body;
    // Only the two ends of the report are compared, as the fields between them are not fixed by
    // this test. Both reply headers are found although their names are written in different cases.
    EXPECT_THAT(report, testing::StartsWith(R"({"GameIdentifier":)"));
    EXPECT_THAT(report,
                testing::EndsWith(R"("IsFetchedFromLocalCache":false,"FetchRetryCount":0,"KVFetchDuration":"12",)"
                                  R"("CountryCode":"TR","EventName":"RemoteConfigFetchStatus"})"));
    EXPECT_THAT(Each(game.App.EventsNamed("ConfigTag"), "AppliedConfig"), ElementsAre("c7"));
    EXPECT_EQ(game.App.Logs.Problems(), "");
}

TEST(RemoteConfig, PackagesAndFiltersDecideAValue)
{
    // The plain entry gives A the value 1, and twoIf adds a 2 that applies only if its filter
    // passes. An answer of -1 below therefore means that not even the plain entry was applied.
    const std::string one = R"({"Key": "A", "Value": 1},)";
    const auto twoIf = [](const std::string& filter) {
        return R"({"Key": "A", "Value": 2, "FilterOperations": [)" + filter + "]}";
    };
    // An entry whose filter passes beats plain ones, even a later 3. Entries without a key are
    // skipped. Of two main packages the later one wins, and a package assigned to this device
    // replaces the main one completely, even if it has no values. Names are matched in upper or
    // lower case. One bad filter, or one value that is too large, rejects the whole document, so A
    // is lost together with it.
    const struct {
        std::string Document;
        int Value;
        std::string Error;
    } cases[] = {
        {MainPackage(one + twoIf(R"({"filter": "platform", "condition": 7, "values": ["Linux"]})") +
                     R"(, {"Key": "A", "Value": 3})"),
         2},
        {MainPackage(R"({"Value": 9},)" + one + twoIf(R"({"Filter": 3, "Condition": "Equal", "Values": ["other"]})")),
         1},
        {R"([{"IsMainConfig": true, "Values": [{"Key": "A", "Value": 1}]}, {"ismainconfig": true, "values": [{"key": "A", "value": 2}]},
             {"AssignedDeviceIds": null, "Values": [{"Key": "A", "Value": 3}]}])",
         2},
        {R"([{"IsMainConfig": true, "Values": [{"Key": "A", "Value": 1}]}, {"AssignedDeviceIds": ["this-device"]}])",
         -1},
        {"null", -1, "No Main RC package found"},
        {MainPackage(one + twoIf(R"({"Filter": "Date"})")), -1, "Unknown filter type: Date"},
        {MainPackage(one + twoIf(R"({"Filter": 2, "Condition": 3, "Values": ["1.x"]})")), -1,
         "version2 is not a valid"},
        {MainPackage(one + twoIf(R"({"Filter": 1, "Condition": 1})")), -1, "no value to compare"},
        {MainPackage(one + R"({"Key": "B", "Value": 3000000000})"), -1, "cannot be applied"},
    };
    for (const auto& known : cases) {
        SCOPED_TRACE(known.Document);
        ConfiguredGame game({.Body = known.Document});
        EXPECT_TRUE(game.StartedAt);
        EXPECT_EQ(QuilloxSDK::RC_GetInt("A", -1), known.Value);
        EXPECT_THAT(game.App.Logs.Problems(), testing::HasSubstr(known.Error));
        // An empty expected text is contained in every log, so this line is what proves that the
        // cases without an error logged no problem.
        EXPECT_EQ(game.App.Logs.Problems().empty(), known.Error.empty());
    }
}

TEST(RemoteConfig, ANumberIsConvertedIfItFitsAndAnyOtherMismatchAnswersTheDefault)
{
    using namespace QuilloxSDK;
    ConfiguredGame game({.Body = MainPackage(R"({"Key": "whole", "Value": 7}, {"Key": "round", "Value": 7.0},
        {"Key": "half", "Value": 7.5}, {"Key": "huge", "Value": 1e300}, {"Key": "text", "Value": "7"},
        {"Key": "null", "Value": null}, {"Key": "list", "Value": [7]})")});

    EXPECT_EQ(RC_GetFloat("whole", 0), 7);
    EXPECT_EQ(RC_GetLong("whole", 0), 7);
    // 7.0 has no fraction, so it passes as an int, whereas 7.5 below does not.
    EXPECT_EQ(RC_GetInt("round", 0), 7);
    EXPECT_EQ(RC_GetFloat("half", 0), 7.5f);
    // Checked before the mismatches, which do log errors.
    EXPECT_EQ(game.App.Logs.Problems(), "");

    for (const char* key : {"half", "huge", "text", "null", "list"}) {
        EXPECT_EQ(RC_GetInt(key, -1), -1) << key;
    }
    EXPECT_EQ(RC_GetFloat("huge", -1), -1);
    EXPECT_EQ(RC_GetString("list", "default"), "default");
    EXPECT_FALSE(RC_GetBool("whole", false));
    // Five from the loop over the int getter, and one each from the float, the text and the bool:
    // 1e300 is beyond a float, a list is no text, and 7 is no bool.
    EXPECT_EQ(game.App.Logs.Count(engine::LogType::Error, "does not fit"), 8);
}

TEST(RemoteConfig, FiltersGiveTheKnownAnswers)
{
    using remoteconfig::VersionCompare;
    EXPECT_THAT(remoteconfig::RCValueTest::FailedCases(), testing::IsEmpty());
    // Parts are compared as numbers, so 10 is above 9 where a comparison of texts would say
    // otherwise, and spaces around a part are ignored.
    EXPECT_EQ(VersionCompare("1.10", "1. 9 "), 1);
    EXPECT_EQ(VersionCompare("", "1"), -1);
    // The first parts, 2 and 1, already decide, so the unreadable "x" does no harm. In the next
    // case the first parts are equal, the empty second part has to be read, and the comparison
    // throws.
    EXPECT_EQ(VersionCompare("2.x", "1.0"), 1);
    EXPECT_THROW(VersionCompare("1..2", "1.0"), std::invalid_argument);
}

}  // namespace
}  // namespace sdk
