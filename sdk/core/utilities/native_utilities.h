#pragma once

#include <string>

namespace sdk {

/// What the platform says about the application.
class NativeUtilities {
public:
    static std::string AppVersion();
    static std::string BuildNumber();
};

/// Sizes that look the same on every screen.
class ScreenSizeUtils {
public:
    /// The game's screen is as wide as a phone's whatever the window's size, and has a phone's density too.
    static constexpr float kDotsPerInch = 420;

    /// Density-independent pixels, of which 160 make an inch, as pixels of the game's screen.
    static constexpr float DPToPixels(float dp) { return kDotsPerInch * dp / 160; }
};

}  // namespace sdk
