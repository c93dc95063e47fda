#pragma once

namespace sdk {

/// Runs the store's in-app review when the game asks for a rating.
class RatingSystem {
public:
    /// Start-up hook.
    static void RatingSystemInit();

    static void Rate();
    /// Requests the review flow and then launches it. An error of either step is logged.
    static void RequestRatingAsync();
    /// Opens the application's page in the store, on a device that has one.
    static void OpenRatePage();
};

}  // namespace sdk
