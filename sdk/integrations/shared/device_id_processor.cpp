/*
 * Polls for the advertising id on each update until an answer, a refusal, a failure or the
 * deadline ends the search. All four lead to Deactivate, which sets the flag that callers wait for
 * and takes the listener away; an id that is still empty then means that there is none.
 */
#include "sdk/integrations/shared/device_id_processor.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "sdk/core/quillox_sdk.h"
#include "services/attribution.h"

namespace sdk {

// The interval counts from construction: with 5 seconds between requests, the first can leave
// about 5 seconds later, and with 0 on the first update.
DeviceIdProcessor::DeviceIdProcessor(const Patience& patience)
    : _patience(patience), _lastCheckTime(engine::Time::RealNow())
{
    LogProgress("constructed");
    QuilloxSDK::AddListener(QuilloxEvent::Engine::ON_UPDATE, {this, &DeviceIdProcessor::PollDeviceId});
}

void DeviceIdProcessor::PollDeviceId()
{
    const double now = engine::Time::RealNow();
    if (now > _patience.GivesUpAt) {
        LogProgress("timed out");
        Deactivate();
    } else if (now - _lastCheckTime >= _patience.RequestInterval) {
        _lastCheckTime = now;
        RequestIfAllowed();
    }
}

void DeviceIdProcessor::RequestIfAllowed()
{
    using services::Attribution;
    // Without heed to authorization the status counts as not asked and goes straight to Request; a
    // status not listed here is looked at again on a later update.
    switch (_patience.HeedsAuthorization ? Attribution::Current().TrackingAuthorization()
                                         : Attribution::kAuthorizationNotAsked) {
        case Attribution::kAuthorizationNotAsked:
        case Attribution::kAuthorizationGranted: Request(); break;
        case Attribution::kAuthorizationRestricted:
        case Attribution::kAuthorizationDenied: Deactivate(); break;
        default: break;
    }
}

void DeviceIdProcessor::Request()
{
    // An answer may come after this object is gone, after the deadline or after an earlier answer,
    // as requests can overlap. It is then dropped, so the id does not change once callers have
    // been told that the search is over.
    const auto onAnswer = [self = engine::Ref(this)](const std::string& id) {
        if (self && !self->_deviceIdObtained) {
            self->_deviceId = id;
            self->Deactivate();
        }
    };
    try {
        services::Attribution::Current().RequestAdvertisingId(onAnswer);
        LogProgress("GetDeviceIdAndroid called: DeviceId" + _deviceId);
    } catch (const std::exception& failure) {
        Deactivate();
        QuilloxSDK::LogError(failure.what());
    }
}

void DeviceIdProcessor::Deactivate()
{
    LogProgress("Deactivate called");
    _deviceIdObtained = true;
    QuilloxSDK::RemoveListener(QuilloxEvent::Engine::ON_UPDATE, {this, &DeviceIdProcessor::PollDeviceId});
}

void DeviceIdProcessor::LogProgress(const std::string& message) const
{
    if (_patience.LogsProgress) {
        engine::Log::Info("DeviceIdProcessor {}", message);
    }
}

}  // namespace sdk
