#pragma once

namespace game {

/// Writes the remote values into the tuning table.
class RCClientSetup {
public:
    /// Start-up hook: has them applied whenever they arrive, before anyone else hears of it.
    static void OnInit();
    static void ApplySettingsOnApplicationStart();
};

}  // namespace game
