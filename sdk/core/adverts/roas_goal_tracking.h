#pragma once

namespace sdk {

/// Sends one attribution event for each configured lifetime value that the user passes.
class QuilloxRoasGoalTracking {
public:
    /// Start-up hook. Throws FormatError if the goals are configured wrongly.
    static void Initialize();
};

}  // namespace sdk
