#pragma once

namespace sdk {

/// The social network's wrapper, which has nothing to set up.
class QuilloxFacebook {
public:
    /// Start-up hook.
    static void InitializeApp() {}
};

}  // namespace sdk
