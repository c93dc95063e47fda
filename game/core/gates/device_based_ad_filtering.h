#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace game {

/// Keeps the advert of a level's start away from the device models that the remote values list.
class DeviceBasedAdFiltering : public engine::Component {
public:
    /// Start-up hook.
    static void Init();
    /// True until the remote values have come.
    static bool CanShowAd() { return !_instance || !_instance->_deviceIsFiltered; }

protected:
    void OnCreate() override;

private:
    void OnRemoteValuesFetched();

    static inline engine::Ref<DeviceBasedAdFiltering> _instance;
    bool _deviceIsFiltered = false;
};

}  // namespace game
