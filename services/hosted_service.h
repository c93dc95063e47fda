#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "services/fields.h"
#include "services/service.h"

namespace services {

/// The hosted analytics and remote-configuration service. Callbacks run on the main thread, never inside the call.
class HostedService : public Service<HostedService> {
public:
    /// The one dependency status that lets the service be used.
    static constexpr const char* kAvailable = "Available";

    // The service's own names for parameters and user properties.
    static constexpr const char* kAdPlatform = "ad_platform";
    static constexpr const char* kAdSource = "ad_source";
    static constexpr const char* kAdUnitName = "ad_unit_name";
    static constexpr const char* kAdFormat = "ad_format";
    static constexpr const char* kValue = "value";
    static constexpr const char* kCurrency = "currency";
    static constexpr const char* kAdPersonalization = "ad_personalization";

    /// Journals the analytics, and answers with the remote values of the settings.
    static HostedService& Local();

    virtual void CheckDependencies(std::function<void(const std::string& status)> onChecked) = 0;
    virtual void SetLogLevel(LogLevel level) = 0;

    /// Nothing is collected until this is switched on.
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name, const Fields& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;

    /// False when the game's remote values are kept somewhere else, so that this service's table means nothing.
    virtual bool ServesRemoteValues() const = 0;
    /// Fetches afresh, ignoring any cache, and calls back whether that went well or not.
    virtual void Fetch(std::function<void()> onEnded) = 0;
    /// Answers whether new values were activated, or nothing on a fault.
    virtual void Activate(std::function<void(std::optional<bool>)> onEnded) = 0;
    /// The service keeps every value as text.
    virtual std::map<std::string, std::string> ActiveValues() const = 0;
};

}  // namespace services
