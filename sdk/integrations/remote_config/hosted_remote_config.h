#pragma once

namespace sdk {

/// Acts on each result of the hosted service's fetch: applies the SDK's own values, reports the configuration's id, and
/// lets the game start.
class QuilloxRemoteConfig {
public:
    /// Start-up hook.
    static void Initialize();

private:
    static void RCInitializedCallback(bool isSuccessful);
};

/// Reports the A/B group that the remote values put this device in.
class GA_RC_TestScript {
public:
    /// Start-up hook.
    static void Init();

private:
    static void OnRCFetch(bool isSuccessful);
};

}  // namespace sdk
