#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "services/fields.h"
#include "services/service.h"

namespace services {

/// Where this installation came from. An empty text is unknown.
struct InstallSource {
    std::string TrackerToken;
    std::string TrackerName;
    std::string DeviceId;
    std::string Campaign;
};

/// An amount in a currency.
struct Money {
    double Amount = 0;
    std::string Currency;
};

/// Something the user did that campaigns are measured by.
struct AttributionEvent {
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    std::string Token;
    std::optional<Money> Revenue;
    Parameters CallbackParameters;
    Parameters PartnerParameters;
    std::string TransactionId;
    std::string CallbackId;
};

/// What one advert earned.
struct AdRevenue {
    std::string Source;
    std::optional<Money> Revenue;
    std::string Network;
    std::string Unit;
    std::string Placement;
};

/// An event that the service did not accept.
struct AttributionFailure {
    std::string DeviceId;
    std::string Timestamp;
    std::string Message;
    std::string CallbackId;
    std::string EventToken;
};

/// What the attribution service is started with.
struct AttributionConfig {
    std::string AppToken;
    bool IsProduction = true;
    LogLevel Logging = LogLevel::Error;
    std::function<void(const InstallSource&)> OnSourceChanged;
    std::function<void(const AttributionFailure&)> OnEventFailure;
};

/// The attribution service. Callbacks run on the main thread, never inside the call.
class Attribution : public Service<Attribution> {
public:
    static constexpr int kAuthorizationNotDetermined = 0;
    static constexpr int kAuthorizationRestricted = 1;
    static constexpr int kAuthorizationDenied = 2;
    static constexpr int kAuthorizationGranted = 3;
    static constexpr int kAuthorizationNotAsked = -1;

    /// Journals the events; every installation is organic.
    static Attribution& Local();

    virtual std::string Version() const = 0;
    /// What the user answered when the system asked about tracking, if it is a system that asks.
    virtual int TrackingAuthorization() const = 0;
    /// Works before Start too.
    virtual void RequestAdvertisingId(std::function<void(const std::string&)> onAnswer) = 0;

    virtual void Start(AttributionConfig config) = 0;
    /// Nothing until the service has found out.
    virtual std::optional<InstallSource> Source() const = 0;
    virtual void TrackEvent(const AttributionEvent& event) = 0;
    virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
};

}  // namespace services
