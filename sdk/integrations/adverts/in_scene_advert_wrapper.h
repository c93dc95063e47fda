#pragma once

namespace sdk {

/// The wrapper over the in-scene advert service.
class QuilloxAnzuSDK {
public:
    /// Start-up hook.
    static void Initialize();
    /// Starts the service with the configured key; false, and nothing is started, if there is none.
    static bool StartService();
};

}  // namespace sdk
