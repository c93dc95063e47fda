#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "services/stall_watchdog.h"

namespace sdk {

/// Starts the watchdog that notices when the application stops responding.
class ANRDetector : public engine::Component {
public:
    /// Start-up hook.
    static void Init();

protected:
    void OnStart() override;

private:
    std::optional<services::StallWatchdog> _detector;
};

}  // namespace sdk
