#pragma once

namespace sdk {

/// The analytics router: applies an event's options, numbers it and hands it to the back-ends.
class QuilloxAnalytics {
public:
    /// Start-up hook: passes on that the hosted service is ready.
    static void InitOnAssemblyLoad();
    /// Start-up hook: starts routing events, and storing the user properties that a back-end has applied.
    static void Init();
};

}  // namespace sdk
