#pragma once

#include <string>

#include "engine/core/object.h"

namespace sdk {

/// Asks the attribution service for the device's advertising id until it answers or the time is up.
class DeviceIdProcessor : public engine::Object {
public:
    /// How patient it is. Times are real seconds.
    struct Patience {
        /// Counted from the application's start.
        double GivesUpAt = 0;
        double RequestInterval = 0;
        bool LogsProgress = false;
        /// Where the system asks about tracking, it waits for the answer, and does without the id after a refusal.
        bool HeedsAuthorization = false;
    };

    explicit DeviceIdProcessor(const Patience& patience);

    /// Empty unless an answer has come.
    const std::string& DeviceId() const { return _deviceId; }
    /// The polling has ended, with or without an id.
    bool DeviceIdObtained() const { return _deviceIdObtained; }

private:
    void PollDeviceId();
    void RequestIfAllowed();
    void Request();
    void Deactivate();
    void LogProgress(const std::string& message) const;

    Patience _patience;
    std::string _deviceId;
    bool _deviceIdObtained = false;
    double _lastCheckTime = 0;
};

}  // namespace sdk
