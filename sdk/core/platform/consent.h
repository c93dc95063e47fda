#pragma once

#include "sdk/core/kernel/listener.h"

namespace sdk {

/// The consent gate: holds actions back until the user has accepted the privacy policy.
class QuilloxConsent {
public:
    /// Start-up hook.
    static void Initialize();
    /// Runs the action now if the user has consented, and otherwise asks. Actions that wait share one alert.
    static void CheckConsentAndDo(const Listener& actionObject);
};

}  // namespace sdk
