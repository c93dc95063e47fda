#pragma once

namespace sdk {

/// Turns pauses into the background and foreground events, without repeats, and reports them.
class QuilloxBackgroundTracking {
public:
    /// Start-up hook.
    static void Initialize();
};

}  // namespace sdk
