#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "sdk/integrations/remote_config/packages.h"
#include "sdk/integrations/shared/device_id_processor.h"

namespace sdk::remoteconfig {

/// Turns the maker's configuration document into the table that the remote getters answer from.
class QuilloxRemoteConfig : public engine::Object {
public:
    /// Real seconds since the application started; after that a document is applied without the advertising id.
    static constexpr double MAX_WAITING_TIME_FOR_INITIALIZATION = 10;

    /// Raised after a document has been applied and announced.
    static inline engine::Event<> OnInitialized;

    /// Start-up hook: until a document is applied, every getter answers its caller's default.
    static void BindRemoteConfigEarly();
    /// Start-up hook: begins asking for the advertising id.
    static void Init();

    /// Applies the document once the id is known. FETCHING_COMPLETED follows even if the document is at fault, since
    /// the game waits for it; the getters then go on answering the defaults.
    static void OnRCFetched(const std::string& text);
    /// The getters answer from a document, fresh or cached.
    static bool IsApplied();
    /// The value in the kind that the document gave it, or the default.
    static Value GetValue(const Value& key, const Value& defaultValue);

private:
    void OnDeviceIdCheck();
    void ProcessRemoteConfigPackages(const std::vector<RCPackage>& packages, const std::string& deviceId);
    void ProcessRCValues(const std::vector<RCValue>& values, const std::string& deviceId);

    std::map<std::string, Value> _rcValues;
    std::vector<RCPackage> _incomingPackages;
    std::optional<DeviceIdProcessor> _deviceIdProcessor;
    bool _isApplied = false;
};

}  // namespace sdk::remoteconfig
