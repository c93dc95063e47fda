/*
 * Checks how the device id depends on the user's answer about tracking, and how the implementation
 * checks judge a game's progress provider. The first test swaps in an attribution service whose
 * authorization the test can change while the app runs. The second runs the same checks before and
 * after a provider is registered.
 */
#include "sdk/integrations/diagnostics/implementation_checks.h"
#include "sdk/integrations/shared/device_id_processor.h"
#include "sdk/integrations/tests/integration_test_app.h"
#include "services/attribution.h"

namespace sdk {
namespace {

using services::Attribution;
using testing::ElementsAre;

/// The attribution service of a system that asks its user about tracking.
struct AskingSystem final : Attribution {
    std::string Version() const override { return {}; }
    int TrackingAuthorization() const override { return Answer; }
    // Hands out the id whatever the authorization is, so it is up to the processor to withhold it.
    void RequestAdvertisingId(std::function<void(const std::string&)> onAnswer) override { onAnswer("this-device"); }
    void Start(services::AttributionConfig /*config*/) override {}
    std::optional<services::InstallSource> Source() const override { return {}; }
    void TrackEvent(const services::AttributionEvent& /*event*/) override {}
    void TrackAdRevenue(const services::AdRevenue& /*revenue*/) override {}

    int Answer = kAuthorizationNotDetermined;
};

TEST(DeviceIdProcessor, WaitsForTheUsersAnswerAndTakesTheIdOnlyIfTrackingIsAllowed)
{
    const std::pair<int, const char*> cases[] = {
        {Attribution::kAuthorizationGranted, "this-device"},
        {Attribution::kAuthorizationRestricted, ""},
        {Attribution::kAuthorizationDenied, ""},
    };
    for (const auto& [answer, id] : cases) {
        SCOPED_TRACE(answer);
        // Declared before the app, so that the installed service is still there while the app is
        // destroyed.
        AskingSystem system;
        SdkTestApp app;
        Attribution::Install(system);
        app.Boot();
        const DeviceIdProcessor processor({.GivesUpAt = 15, .HeedsAuthorization = true});
        // One second is far from the limit of 15, so the processor is still waiting and has not
        // given up.
        app.Run(1);
        EXPECT_FALSE(processor.DeviceIdObtained());
        system.Answer = answer;
        app.Step();
        // A refusal also ends the wait within one frame: the id then counts as obtained, but is
        // empty.
        EXPECT_TRUE(processor.DeviceIdObtained());
        EXPECT_EQ(processor.DeviceId(), id);
    }
}

TEST(ImplementationChecks, TellAGameThatReportsItsProgressFromOneThatDoesNot)
{
    SdkTestApp app;
    // Runs the checks anew on each call, so the second call sees the provider registered in
    // between.
    const auto messages = [] {
        std::vector<std::string> all;
        for (const CustomTestMethodAttribute& check : InGameAnalyticsImplementationTests::All().Tests) {
            all.push_back(check.Run().Message);
        }
        return all;
    };
    EXPECT_THAT(messages(), ElementsAre("Returned -1 (Not Implemented)!", "Returned null (Not Implemented)!",
                                        "Returned null (Not Implemented)!"));

    // The 0 is deliberate: it is a real answer, and only -1 stands for a missing one.
    InGameAnalyticsProvider::Register({[] { return 0; }, [] { return "Aa"; }, [] { return Parameters{{"Keys", 2}}; }});
    EXPECT_THAT(messages(), testing::Each("Implemented"));
}

}  // namespace
}  // namespace sdk
