/*
 * Turns a fetched document into a table of values by key and lets the remote getters answer from
 * it. The getters first echo the caller's default; Init starts the search for the device id;
 * OnRCFetched parses the document and then checks on each update whether that search has ended.
 * When it has, one package is chosen, its filtered values go into _rcValues, and the getters are
 * bound to GetValue. The static entry points and the update listener share one object held as
 * application state, and no document is applied unless Init has run.
 */
#include "sdk/integrations/remote_config/quillox_remote_config.h"

#include "engine/core/log.h"
#include "sdk/core/quillox_sdk.h"
#include "sdk/core/utilities/native_utilities.h"
#include "sdk/core/values/conversion.h"
#include "sdk/integrations/remote_config/remote_getters.h"
#include "sdk/integrations/shared/platform_names.h"

namespace sdk::remoteconfig {
namespace {

using engine::Log;
using QuilloxEvent::RemoteConfig::FETCHING_COMPLETED;

QuilloxRemoteConfig& Self()
{
    return engine::AppState<QuilloxRemoteConfig>();
}

Value ConvertToInt32IfInt64(const Value& value)
{
    return value.Is<std::int64_t>() ? Value(Convert<int>(value)) : value;
}

void LogFault(const std::exception& fault)
{
    Log::Error("The remote configuration cannot be applied: {}", fault.what());
}

}  // namespace

void QuilloxRemoteConfig::BindRemoteConfigEarly()
{
    BindRemoteGetters([](const char*, const Value&, const Value& defaultValue) { return defaultValue; });
}

void QuilloxRemoteConfig::Init()
{
    // The processor registers its own address as a listener, so it is built in place.
    // RequestInterval stays 0, which lets it ask on each update until its search ends.
    Self()._deviceIdProcessor.emplace(DeviceIdProcessor::Patience{.GivesUpAt = MAX_WAITING_TIME_FOR_INITIALIZATION});
}

void QuilloxRemoteConfig::OnRCFetched(const std::string& text)
{
    QuilloxRemoteConfig& self = Self();
    try {
        self._incomingPackages = ParsePackages(text);
    } catch (const ValueError& fault) {
        LogFault(fault);
        QuilloxSDK::SendSDKEvent(FETCHING_COMPLETED);
        return;
    }
    Log::Info("Received {} RC packages", self._incomingPackages.size());
    QuilloxSDK::AddListener(QuilloxEvent::Engine::ON_UPDATE, {&self, &QuilloxRemoteConfig::OnDeviceIdCheck});
}

bool QuilloxRemoteConfig::IsApplied()
{
    return Self()._isApplied;
}

Value QuilloxRemoteConfig::GetValue(const Value& key, const Value& defaultValue)
{
    if (key.IsNull()) {
        Log::Info("Key is null");
        return defaultValue;
    }
    const std::string name = key.ToText();
    if (defaultValue.IsNull()) {
        Log::Info("Default value is null for key: {}", name);
    }
    Log::Info("GetValue called {} with default value: {}", name, defaultValue.ToText());
    const auto found = Self()._rcValues.find(name);
    if (found == Self()._rcValues.end()) {
        return defaultValue;
    }
    Log::Info("Returning key {} with value: {}", name, found->second.ToText());
    return found->second;
}

void QuilloxRemoteConfig::OnDeviceIdCheck()
{
    if (!_deviceIdProcessor || !_deviceIdProcessor->DeviceIdObtained()) {
        return;
    }
    // Removed before the work, so that a document is processed once even if that throws.
    QuilloxSDK::RemoveListener(QuilloxEvent::Engine::ON_UPDATE, {this, &QuilloxRemoteConfig::OnDeviceIdCheck});
    // The getters are rebound after this block, so a throw halfway through a package leaves them
    // answering the defaults.
    try {
        ProcessRemoteConfigPackages(_incomingPackages, _deviceIdProcessor->DeviceId());
    } catch (const std::exception& fault) {
        LogFault(fault);
        QuilloxSDK::SendSDKEvent(FETCHING_COMPLETED);
        return;
    }
    // Table, getters and flag are ready before the event goes out, so its listeners can already
    // read remote values.
    BindRemoteGetters(
        [](const char*, const Value& key, const Value& defaultValue) { return GetValue(key, defaultValue); });
    _isApplied = true;
    QuilloxSDK::SendSDKEvent(FETCHING_COMPLETED);
    OnInitialized.Raise();
}

void QuilloxRemoteConfig::ProcessRemoteConfigPackages(const std::vector<RCPackage>& packages,
                                                      const std::string& deviceId)
{
    // A private package wins wherever it stands, so a main one is just remembered while the search
    // goes on. With main, A and B in this order and the device listed in both A and B, A alone is
    // used; packages are not merged.
    const RCPackage* mainPackage = nullptr;
    for (const RCPackage& package : packages) {
        if (package.IsMainConfig) {
            mainPackage = &package;
        } else if (package.CanMatchDeviceId(deviceId)) {
            Log::Info("Processing Private RC Package: {} for device", package.Name);
            ProcessRCValues(package.Values, deviceId);
            return;
        }
    }
    if (mainPackage == nullptr) {
        Log::Error("No Main RC package found");
        return;
    }
    ProcessRCValues(mainPackage->Values, deviceId);
}

void QuilloxRemoteConfig::ProcessRCValues(const std::vector<RCValue>& values, const std::string& deviceId)
{
    const FilterInputs inputs{QuilloxSDK::GetCountry(), NativeUtilities::AppVersion(), deviceId, kPlatformName};
    for (const RCValue& entry : values) {
        if (!entry.Key || !entry.CanApplyFilter(inputs)) {
            continue;
        }
        const Value value = ConvertToInt32IfInt64(entry.Value);
        // Among entries with the same key, an unfiltered one does not replace what is stored,
        // while a filtered one that passes does. Unfiltered 30 and filtered 60 give 60 in either
        // order; two unfiltered ones keep the first, two filtered ones the last.
        const auto [stored, isNew] = _rcValues.try_emplace(*entry.Key, value);
        if (!isNew && entry.HasFilter()) {
            stored->second = value;
            Log::Info("Overriding RC value: {} with filtered value {}", *entry.Key, value.ToText());
        }
        Log::Info("Adding RC value: {} {}", *entry.Key, value.ToText());
    }
}

}  // namespace sdk::remoteconfig
