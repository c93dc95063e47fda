#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace sdk {

/// Reports the start and the end of the most recent touch, with the number of touches on the screen.
class TouchTrackingUtility final : public engine::Component {
public:
    static inline engine::Event<int> TouchDownTracked;
    static inline engine::Event<int> TouchUpTracked;

    /// Start-up hook.
    static void Initialize();

private:
    void OnUpdate() override;
};

}  // namespace sdk
