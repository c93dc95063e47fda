#pragma once

namespace sdk {

/// Counts the user's sessions: one for each run, and one more for each long stay in the background.
class QuilloxSessionTracking {
public:
    /// Seconds.
    static constexpr int BG_TIME_FOR_A_NEW_SESSION = 120;

    /// Start-up hook.
    static void RegisterSessionHandling();
};

}  // namespace sdk
