#pragma once

#include <optional>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "game/core/game_manager.h"
#include "game/core/levels/level_manager.h"
#include "game/core/main_scene.h"
#include "game/core/mini_game_system_manager.h"
#include "game/core/ui/ui_manager.h"
#include "sdk/core/kernel/function_binder.h"
#include "sdk/core/tests/sdk_test_app.h"
#include "sdk/core/vocabulary/sdk_query.h"

namespace game {

/// A mini-game that does nothing by itself: the test reports in its name.
class PuppetMiniGame : public MiniGameManager {
public:
    engine::Ref<engine::Camera> MiniGameCamera() const override
    {
        return Node().FindInChildren<engine::Camera>(engine::Search::IncludeInactive);
    }
    bool IsHeavenGame() const override { return GameType() != MiniGameTypes::HellOrHeaven; }
    bool HideRestartButton() const override { return GameType() == MiniGameTypes::BorderHeaven; }
    bool HasOwnRestartSystem() const override { return OwnsRestart; }
    bool IsHeroAnAngel() const override { return HeroIsAnAngel.value_or(IsHeavenGame()); }

    bool OwnsRestart = false;
    std::optional<bool> HeroIsAnAngel;
    int Variant = -1;

protected:
    void OnJustBeforeMiniGameActivated(int variant) override { Variant = variant; }
};

/// Two puppets each of heaven ("Aa", "Ab") and of hell ("Fa", "Fb"), and one that hides the restart button ("AMa").
inline Catalogue PuppetCatalogue()
{
    const auto build = [](engine::Node& root) -> MiniGameManager& {
        root.AddChild("Camera", {.Position = {0, 0, -10}}).Add<engine::Camera>();
        return root.Add<PuppetMiniGame>();
    };
    return {{MiniGameTypes::HeavenOrHell, 2, build},
            {MiniGameTypes::HellOrHeaven, 2, build},
            {MiniGameTypes::BorderHeaven, 1, build}};
}

/// A device that is online when told to be, and keeps the intensity of each haptic.
class TestDevice : public engine::Device {
public:
    bool IsOnline() override { return Online; }
    void Rumble(float intensity, float /*sharpness*/, float /*seconds*/) override { Rumbles.push_back(intensity); }

    bool Online = true;
    std::vector<float> Rumbles;
};

/// The whole game on the SDK's core, with the test in the place of the advert, consent and configuration services.
class FlowTestApp : public TestDevice, public sdk::SdkTestApp {
public:
    using SdkTestApp::SdkTestApp;

    /// Builds the scene, which then waits behind its loading screen.
    void Load(const Catalogue& catalogue = PuppetCatalogue())
    {
        Install(*this);
        Boot(StartupHooks(), [&] {
            BindServices();
            BuildMainScene(catalogue);
        });
    }

    static void DeliverRemoteValues()
    {
        sdk::QuilloxSDK::SendSDKEvent(sdk::QuilloxEvent::RemoteConfig::FETCHING_COMPLETED);
    }

    /// Goes on until the first level is uncovered.
    void Start(const Catalogue& catalogue = PuppetCatalogue())
    {
        Load(catalogue);
        DeliverRemoteValues();
        RunUntil([] { return engine::SceneRoot().Find("LoadingScreen") == nullptr; });
    }

    static PuppetMiniGame& Puppet()
    {
        return dynamic_cast<PuppetMiniGame&>(*MiniGameSystemManager::CurrentMiniGameManager());
    }

    /// The active node of this name, or null.
    static engine::Node* Shown(const std::string& name)
    {
        for (const auto& element : engine::SceneRoot().FindAllInChildren<engine::RectTransform>()) {
            if (element->Node().Name() == name) {
                return &element->Node();
            }
        }
        return nullptr;
    }

    /// Taps where the element of this name is; throws if it is not shown.
    void TapOn(const std::string& name)
    {
        Tap(engine::Ref(Shown(name))->Get<engine::RectTransform>().ScreenRect().Center());
    }

    /// Ends the level, and goes on until the next is running with no popup over it. False if it never is.
    bool FinishLevel(bool success = true)
    {
        MiniGameSystemManager::CurrentMiniGameManager()->FinishMiniGame(success);
        return AwaitLevel(LevelManager::Session().LevelNumber() + 1);
    }

    bool AwaitLevel(int number)
    {
        return RunUntil([number] {
            return LevelManager::Session().LevelNumber() == number && !GameManager::UIManager().ActivePopupType();
        });
    }

    std::map<std::string, sdk::Value> RemoteValues{{"LevelOrder", R"("Aa","Fb")"}};
    bool IsRewardedAdReady = true;
    /// The placement of each rewarded advert asked for.
    std::vector<std::string> RewardedAds;
    int Interstitials = 0;

private:
    using Binder = sdk::QuilloxSDK::FunctionBinder;

    template <class T>
    void BindRemoteValues(const char* key)
    {
        Binder::Bind(key, [this](const std::string& name, T fallback) {
            return RemoteValues.contains(name) ? RemoteValues.at(name).As<T>() : fallback;
        });
    }

    void BindServices()
    {
        using namespace sdk::QuilloxSDK::SDKQuery;
        BindRemoteValues<std::string>(RemoteConfig::GET_STRING);
        BindRemoteValues<int>(RemoteConfig::GET_INT);
        BindRemoteValues<float>(RemoteConfig::GET_FLOAT);
        BindRemoteValues<bool>(RemoteConfig::GET_BOOL);
        Binder::Bind(Privacy::CONSENT_CHECK_ACTION, [](const sdk::Listener& onConsented) { onConsented(); });
        Binder::Bind(Mediation::InGameAds::SET_ACTIVE_CAMERA, [](const sdk::Value& /*camera*/) {});
        Binder::Bind(Mediation::IS_REWARDED_AD_READY, [this] { return IsRewardedAdReady; });
        Binder::Bind(Mediation::SHOW_REWARDED_AD, [this](const std::string& name) { RewardedAds.push_back(name); });
        Binder::Bind(Mediation::SHOW_INTERSTITIAL_AD, [this](const sdk::Value& /*source*/) { ++Interstitials; });
    }
};

/// A fixture that is such an application, and fails if an exception was logged.
class FlowTest : public testing::Test, public FlowTestApp {
public:
    using FlowTestApp::Run;

protected:
    void TearDown() override { EXPECT_EQ(Logs.Count(engine::LogType::Exception), 0) << Logs.Problems(); }
};

}  // namespace game
