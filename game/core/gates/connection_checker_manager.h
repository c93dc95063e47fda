#pragma once

#include "engine/core/ref.h"
#include "engine/platform/device.h"
#include "game/core/gates/no_connection_popup_ui.h"

namespace game {

/// Knows whether the device is online, and shows the popup that says it is not, past whatever popup is active.
class ConnectionCheckerManager : public engine::Component {
public:
    explicit ConnectionCheckerManager(NoConnectionPopupUI& popup) : _noConnectionPopupUI(popup) {}

    static bool CheckIsConnectionValid() { return engine::Device::Current().IsOnline(); }
    void OpenPopup() { _noConnectionPopupUI->Open(); }
    void ClosePopup() { _noConnectionPopupUI->Close(); }

private:
    engine::Ref<NoConnectionPopupUI> _noConnectionPopupUI;
};

}  // namespace game
