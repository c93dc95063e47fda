/*
 * Finds out, once the remote values are there, whether this device's model is on their list. Init
 * adds the component to the scene root, its creation starts the wait for the values, and CanShowAd
 * reads the resulting flag.
 */
#include "game/core/gates/device_based_ad_filtering.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/scene/node.h"
#include "sdk/core/quillox_sdk.h"
#include "sdk/core/values/conversion.h"
#include "sdk/core/values/json.h"

namespace game {

namespace QuilloxSDK = sdk::QuilloxSDK;

void DeviceBasedAdFiltering::Init()
{
    engine::SceneRoot().AddChild("DeviceBasedAdFiltering").Add<DeviceBasedAdFiltering>();
}

void DeviceBasedAdFiltering::OnCreate()
{
    _instance = this;
    QuilloxSDK::DoIfOrWhenOccured(sdk::QuilloxEvent::RemoteConfig::FETCHING_COMPLETED,
                                  {this, &DeviceBasedAdFiltering::OnRemoteValuesFetched});
}

void DeviceBasedAdFiltering::OnRemoteValuesFetched()
{
    if (!QuilloxSDK::RC_GetBool("DeviceBasedAdFiltering", false)) {
        return;
    }
    // A malformed list must not end the delivery for the listeners after this one.
    engine::Guarded([this] {
        const std::string json = QuilloxSDK::RC_GetString("DeviceBasedAdFilteringData", "[]");
        const auto models = sdk::Convert<std::vector<std::string>>(sdk::SerializingUtility::FromJson(json));
        // The model has to equal an entry exactly. The flag is only ever set here, not cleared,
        // and it is written last, so a list that fails to convert leaves it as it was.
        _deviceIsFiltered |= std::ranges::find(models, engine::Device::Info().Model) != models.end();
    });
}

}  // namespace game
