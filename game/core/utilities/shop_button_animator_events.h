#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace game {

/// Turns the events of a shop button's clips into events that anyone can hear.
class ShopButtonAnimatorEvents : public engine::Component {
public:
    engine::Event<> DisableStarted;
    engine::Event<> DisableFinished;
    engine::Event<> EnableFinished;

    void ShopButtonAnimationsDisableStarted() { DisableStarted.Raise(); }
    void ShopButtonAnimationsDisableFinished() { DisableFinished.Raise(); }
    void ShopButtonAnimationsEnableFinished() { EnableFinished.Raise(); }
};

}  // namespace game
