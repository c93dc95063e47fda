/*
 * Binds the keys for in-scene adverts, then starts the service if a key for it is configured.
 */
#include "sdk/integrations/adverts/in_scene_advert_wrapper.h"

#include "sdk/core/kernel/function_binder.h"
#include "sdk/core/store/sdk_config.h"
#include "sdk/core/vocabulary/sdk_query.h"
#include "services/in_scene_adverts.h"

namespace sdk {

using services::InSceneAdverts;

void QuilloxAnzuSDK::Initialize()
{
    using namespace QuilloxSDK::SDKQuery::Mediation::InGameAds;
    using CameraRef = engine::Ref<engine::Camera>;
    // Bound whether or not the service starts, so the game can hand over its camera without asking
    // first.
    QuilloxSDK::FunctionBinder::Bind(SET_ACTIVE_CAMERA, [](const Value& camera) {
        InSceneAdverts::Current().SetMainCamera(camera.As<CameraRef>());
    });
    // The service has no statistics to show.
    QuilloxSDK::FunctionBinder::Bind(TOGGLE_DEBUG_STATS, [](const Value&, const Value&) {});
    // Must come before StartService, so that the service already has the mode when it starts.
    InSceneAdverts::Current().SetSandbox(false);
    StartService();
}

bool QuilloxAnzuSDK::StartService()
{
    const auto apiKey = SDKConfig::GetConfigSafe<std::string>(SDKConfig::STR_ADVERTY_API_KEY_ANDROID, "");
    if (!apiKey.empty()) {
        InSceneAdverts::Current().Start({.ApiKey = apiKey, .IsMobile = true, .RestrictsUserData = false});
    }
    return !apiKey.empty();
}

}  // namespace sdk
