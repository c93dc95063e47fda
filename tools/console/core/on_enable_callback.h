#pragma once

#include <utility>

#include "engine/core/delegate.h"
#include "engine/scene/component.h"

namespace console {

/// Runs an action each time its node becomes active.
class OnEnableCallback : public engine::Component {
public:
    void SetCallback(engine::Action onEnable) { _onEnable = std::move(onEnable); }

protected:
    void OnEnable() override
    {
        if (_onEnable) {
            _onEnable();
        }
    }

private:
    engine::Action _onEnable;
};

}  // namespace console
