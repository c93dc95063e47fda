#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace sdk {
class NoTouchInterstitialController;
}

namespace game {

/// Lets the advert for an idle player run during levels, if the remote values ask for it and the player has consented.
class NoTouchInterstitialManager : public engine::Component {
public:
    explicit NoTouchInterstitialManager(sdk::NoTouchInterstitialController& controller);

protected:
    void OnCreate() override;

private:
    void Switch();

    engine::Ref<sdk::NoTouchInterstitialController> _controller;
    bool _isOn = false;
};

}  // namespace game
