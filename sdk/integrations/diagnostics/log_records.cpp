/*
 * Flattens the session header and the single records into the key-value form that is sent to the
 * logging server.
 */
#include "sdk/integrations/diagnostics/log_records.h"

#include "engine/platform/device.h"
#include "sdk/integrations/shared/platform_names.h"
#include "services/ad_mediation.h"
#include "services/attribution.h"

namespace sdk {

Parameters SessionData::ToDictionary() const
{
    // The device facts and the service versions are read at each call, while the two ids and the
    // timestamp are those stored in the struct.
    const engine::DeviceInfo& device = engine::Device::Info();
    return {
        {"DeviceId", DeviceId},
        {"Identifier", device.ApplicationId},
        {"Platform", kPlatformName},
        {"DeviceModel", device.Model},
        {"EngineVersion", device.ApplicationVersion},  // the engine is released with the game
        {"SessionId", SessionId},
        {"GameVersion", device.ApplicationVersion},
        {"Timestamp", Timestamp},
        {"IronsourceVersion", services::AdMediation::Current().Version()},
        {"AdjustVersion", services::Attribution::Current().Version()},
        {"OSVersion", device.OperatingSystem},
    };
}

Parameters LogData::ToDictionary() const
{
    // The same eight keys are written for both kinds of record, so a log message carries EventName
    // and EventData as nulls.
    return {{"SessionId", SessionId},   {"EventNumber", EventNumber}, {"LogString", LogString},
            {"StackTrace", StackTrace}, {"LogType", LogType},         {"EventName", EventName},
            {"EventData", EventData},   {"Timestamp", Timestamp}};
}

}  // namespace sdk
