/*
 * Binds the developer commands that the console offers to functions that read or change the SDK,
 * the advert services and the display. The mediation debugger is the one that spans two launches:
 * the first saves a flag and asks for a restart, and in the next one HandleMediationDebug() reads
 * the flag at start-up so that the command can open the test suite. What has to last within one
 * launch is kept in State, and what has to outlast it in UserData.
 */
#include "tools/console/sdk_commands/debugging.h"

#include "engine/core/screen.h"
#include "engine/platform/device.h"
#include "engine/platform/display.h"
#include "sdk/core/quillox_sdk.h"
#include "sdk/core/store/user_data.h"
#include "sdk/core/utilities/native_utilities.h"
#include "sdk/core/vocabulary/sdk_constants.h"
#include "sdk/integrations/adverts/in_scene_advert_wrapper.h"
#include "services/ad_mediation.h"
#include "services/hosted_service.h"
#include "services/in_scene_adverts.h"
#include "tools/console/commands/bindings.h"
#include "tools/console/sdk_commands/config_pages.h"
#include "tools/console/sdk_commands/events_window.h"
#include "tools/console/sdk_commands/on_gui_drawer.h"
#include "tools/console/sdk_commands/readouts.h"

// Names the log levels for the command that takes one. A specialization must be declared before
// the first use that would instantiate it, so this stands ahead of Commands().
template <>
std::map<services::LogLevel, std::string> console::EnumNames()
{
    using enum services::LogLevel;
    return {{Verbose, "Verbose"}, {Debug, "Debug"}, {Info, "Info"},
            {Warning, "Warning"}, {Error, "Error"}, {Assert, "Assert"}};
}

namespace console::Debugging {
namespace {

using namespace engine;
using namespace sdk;
using SDKConstants::UserSessionDataKeys::USER_MED_TEST_SUITE_STATUS;

constexpr float kHigherResolution = 1.25f;
constexpr float kLowerResolution = 0.75f;
constexpr float kNoticeMagnification = 4;

struct State {
    // Set at start-up and not changed by the command, which therefore behaves the same way for the
    // whole launch.
    bool MediationDebugSession = false;
    Ref<OnGUIDrawer> RestartNotice;
};

std::string AppVersion()
{
    return fmt::format("{}({})", NativeUtilities::AppVersion(), NativeUtilities::BuildNumber());
}

std::string Resolution()
{
    return fmt::format("{} x {}", Display::Resolution().x, Display::Resolution().y);
}

void IncrResolution()
{
    // A fixed scale and not a step, so running the command twice does not raise it further.
    Display::SetRenderScale(kHigherResolution);
}

void DecrResolution()
{
    Display::SetRenderScale(kLowerResolution);
}

std::string CopyUserId()
{
    const auto id = UserData::LoadOrDefault<std::string>(SDKConstants::UserDataKeys::USER_APP_WISE_UID, "");
    Device::Current().SetClipboard(id);
    return id;
}

void ValidateIronSource()
{
    services::AdMediation::Current().ValidateIntegration();
}

void StoreTestSuiteFlag(bool isAskedFor)
{
    UserData::Save(USER_MED_TEST_SUITE_STATUS, isAskedFor);
    // Saved at once, because the flag has to survive the app being closed straight after.
    UserData::ForceSyncSaveData();
}

void DrawRestartNotice(Gui& gui)
{
    GuiStyle style{.Background = kBlack};
    style.Text.Size *= kNoticeMagnification;
    style.Text.Fill = {1, 0, 1, 1};
    style.Text.Wraps = true;
    // Covers the whole screen and offers no button, so the notice stays until the app is closed.
    gui.Box({0, 0, Screen::Width(), Screen::Height()}, "Please Re-Open The App", style);
}

/// The advert service must be told of its test suite before it starts, so this takes two launches.
void ShowMediationDebugger()
{
    State& state = AppState<State>();
    if (state.MediationDebugSession) {
        // Opens the suite now if the advert service is ready, or else as soon as it is. The flag
        // is cleared only after that, so a launch in which the suite is not opened leaves the next
        // one a debug session as well.
        QuilloxSDK::DoIfOrWhenOccured(QuilloxEvent::Advertisement::ON_SDK_INITIALIZED_EVENT, [] {
            services::AdMediation::Current().LaunchTestSuite();
            StoreTestSuiteFlag(false);
        });
        return;
    }
    StoreTestSuiteFlag(true);
    // Guards against a second run, since Create() logs an error and answers null for a name in
    // use.
    if (!state.RestartNotice) {
        state.RestartNotice = OnGUIDrawer::Create("__PleaseRestartApp", DrawRestartNotice);
    }
}

void ToggleInGameAdsDebug()
{
    services::InSceneAdverts& adverts = services::InSceneAdverts::Current();
    // The mode is switched while the service is stopped, and stays switched if the restart fails;
    // the advert units are then left as they are.
    adverts.Stop();
    adverts.SetSandbox(!adverts.IsSandbox());
    if (!QuilloxAnzuSDK::StartService()) {
        return;
    }
    // The service fills only the units that are made after it has started.
    for (const Ref<services::InSceneAdUnit>& unit : SceneRoot().FindAllInChildren<services::InSceneAdUnit>()) {
        unit->Node().Add<services::InSceneAdUnit>();
        unit->Remove();
    }
}

bool AreBannerAdsEnabled()
{
    return !QuilloxSDK::AreBannerAdsDisabled();
}

void SetBannerAdsEnabled(bool value)
{
    value ? QuilloxSDK::EnableBanner() : QuilloxSDK::DisableBanner();
}

bool AreInterstitialAdsEnabled()
{
    return !QuilloxSDK::AreInterstitialAdsDisabled();
}

void SetInterstitialAdsEnabled(bool value)
{
    value ? QuilloxSDK::EnableInterstitial() : QuilloxSDK::DisableInterstitial();
}

void SetFirebaseLogLevel(services::LogLevel logLevel)
{
    services::HostedService::Current().SetLogLevel(logLevel);
}

void FakeCrash()
{
    // Not caught here, so that it leaves the command as a real failure would. The mark at the
    // start of the text tells it apart from one.
    throw std::runtime_error("[IGNORE] CRASHLYTICS FAKE EXCEPTION");
}

}  // namespace

CommandList Commands()
{
    constexpr const char* kResolution = "RESOLUTION";
    constexpr const char* kMediation = "MEDIATION DEBUGGING";
    constexpr const char* kAnalytics = "ANALYTICS DEBUGGING";
    return {
        BindAutoCallProperty("Version", "App Info", AppVersion),
        BindProperty("CurrentResolution", kResolution, Resolution),
        BindMethod("Incr Res", kResolution, IncrResolution),
        BindMethod("Decr Res", kResolution, DecrResolution),
        BindMethod("Show Config Values", "SDK CONFIG", ShowConfigValues),
        BindMethod("Copy User Id", kMediation, CopyUserId),
        BindMethod("IronSource Validator", kMediation, ValidateIronSource),
        BindMethod("Show IronSrc Debugger", kMediation, ShowMediationDebugger),
        BindMethod("Adverty Sandbox Toggle", kMediation, ToggleInGameAdsDebug),
        BindProperty("AreBannerAdsEnabled", kMediation, AreBannerAdsEnabled, SetBannerAdsEnabled),
        BindProperty("AreInterstitialAdsEnabled", kMediation, AreInterstitialAdsEnabled, SetInterstitialAdsEnabled),
        BindMethod("Show Analytic Events", kAnalytics, ShowAnalyticEvents),
        BindMethod("Firebase Log Level", kAnalytics, SetFirebaseLogLevel, "logLevel"),
        BindMethod("Crashlytics-FakeCrash", kAnalytics, FakeCrash),
        BindMethod("Toggle TimeScale Display", "TIMING DEBUGGING", TimeScale),
        BindMethod("Toggle FPS Counter", "PERFORMANCE DEBUGGING", ToggleFPSCounter),
        BindMethod("Delete User Data", "USER DATA", UserData::DeleteUserData),
    };
}

void HandleMediationDebug()
{
    // Must run before the mediation command does. Without a stored flag it reads false, and a flag
    // saved later in this launch is not noticed until the next.
    AppState<State>().MediationDebugSession = UserData::LoadOrDefault(USER_MED_TEST_SUITE_STATUS, false);
}

}  // namespace console::Debugging
