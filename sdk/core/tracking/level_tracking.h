#pragma once

namespace sdk {

/// Reports each level's start, first touch, length and frame rate, and the level goals that are reached.
class QuilloxLevelTracking {
public:
    /// Start-up hook.
    static void InitializeOnStart();
};

}  // namespace sdk
