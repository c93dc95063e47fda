#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

/// A value of a table in the settings. A nested object or list is kept as its JSON text.
using SettingValue = std::variant<bool, std::int64_t, double, std::string>;
/// Named values, in the order of the file.
using SettingTable = std::vector<std::pair<std::string, SettingValue>>;

/// How the local advert service answers.
enum class AdvertMode { Fill, NoFill, FailToShow };

/// The contents of `settings.json`. An empty address means that the service is not used.
struct Settings {
    /// Remote values that the local service serves itself; when given, the remote configuration is not asked.
    std::optional<SettingTable> RemoteValues;
    /// Where each local service is reached: remote configuration, logging, the allow list, the country and the privacy
    /// policy.
    std::string RemoteConfigUrl;
    std::string LoggingUrl;
    std::string AllowListUrl;
    std::string CountryUrl;
    std::string PrivacyPolicyUrl;
    /// The advertising id that the local attribution service reports.
    std::string AdvertisingId;
    /// How the local advert service answers.
    AdvertMode Adverts = AdvertMode::Fill;
    /// Overrides of the SDK's configuration.
    SettingTable SdkConfig;

    /// Throws std::runtime_error, with a line fit for the user, on bad JSON, an unknown key or a bad value.
    static Settings Parse(const std::string& json);
    /// The running application's; set before it boots.
    static Settings& Current();
};

}  // namespace engine
