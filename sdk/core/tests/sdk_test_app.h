#pragma once

#include <string>
#include <vector>

#include "engine/platform/data_folder.h"
#include "engine/testing/temporary_folder.h"
#include "engine/testing/test_app.h"
#include "sdk/core/analytics/in_game_analytics_provider.h"
#include "sdk/core/quillox_sdk.h"
#include "sdk/core/startup.h"

namespace sdk {

/// A test application with a data folder, ready to boot the SDK's core. It keeps the analytics events that are routed.
///
/// Change engine::Settings::Current(), bind services or save values first, then call Boot.
class SdkTestApp : private engine::TemporaryFolder, public engine::TestApp {
public:
    /// Uses a fresh data folder, or the one given, which is how a test restarts on what an earlier run saved.
    explicit SdkTestApp(const std::string& dataFolder = {}, std::uint64_t seed = 1) : TestApp(seed)
    {
        engine::DataFolder::Open(dataFolder.empty() ? Path() : dataFolder);
        InGameAnalyticsProvider::Register(
            {[this] { return LevelIndex; }, [this] { return LevelTag; }, [] { return Parameters(); }});
        QuilloxSDK::AddListener(QuilloxEvent::InternalAnalytics::EVENT_OCCURED_FOR_ALL_PLATFORMS,
                                {AppOwner(), [this](const AnalyticEvent& event) { Events.push_back(event); }});
    }

    /// Runs the core's hooks, and these after them in each phase.
    void Boot(
        const std::vector<engine::StartupHook>& moreHooks = {}, const engine::Action& buildScene = [] {})
    {
        std::vector<engine::StartupHook> hooks = CoreStartupHooks();
        hooks.insert(hooks.end(), moreHooks.begin(), moreHooks.end());
        App.Boot(hooks, buildScene);
    }

    /// Leaves for this long without running a frame, as a minimised window does.
    void StayInBackground(double seconds)
    {
        App.Pause();
        Clock.Advance(seconds);
        App.Resume();
    }

    /// The parameters of each event of that name that went to all back-ends.
    std::vector<Parameters> EventsNamed(const std::string& name) const
    {
        std::vector<Parameters> found;
        for (const AnalyticEvent& event : Events) {
            if (event.Name == name) {
                found.push_back(event.Data);
            }
        }
        return found;
    }

    std::vector<AnalyticEvent> Events;
    /// The progress that events carry, until a game registers its own.
    int LevelIndex = -1;
    std::string LevelTag;
};

}  // namespace sdk
