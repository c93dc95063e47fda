/*
 * Announces changed settings through events and reads the list of test devices. The setters keep
 * no values: InGameConsole subscribes to the events and holds what they carry, and
 * StopAfterAnyException asks it for the current one. The list goes from the loader through
 * Deserialize to AllowedUsers, and is read again on each call.
 */
#include "tools/console/core/in_game_console_config.h"

#include <nlohmann/json.hpp>

#include "engine/platform/files.h"
#include "tools/console/commands/bindings.h"
#include "tools/console/core/in_game_console.h"

namespace console {
namespace {

struct Resources {
    InGameConsoleConfig::ResourceLoader Load = engine::LoadResource;
};

InGameConsoleConfigObject GetFromResources()
{
    const std::optional<std::string> text = engine::AppState<Resources>().Load("InGameConsole/Config.json");
    // No text gives an empty list, in which no device is found; malformed text throws instead.
    return text ? InGameConsoleConfigObject::Deserialize(*text) : InGameConsoleConfigObject();
}

}  // namespace

InGameConsoleConfigObject InGameConsoleConfigObject::Deserialize(const std::string& configAsJson)
{
    try {
        // An object without the key gives an empty list; text that is not JSON, a top level that
        // is not an object or a value of another type throws.
        return {nlohmann::json::parse(configAsJson).value("_hashedIDFAs", std::vector<std::string>())};
    } catch (const nlohmann::json::exception& failure) {
        // IsListed catches only std::runtime_error, which the library's exceptions do not derive
        // from.
        throw std::runtime_error(failure.what());
    }
}

bool InGameConsoleConfig::StopAfterAnyException()
{
    return InGameConsole::StopAfterAnyException();
}

void InGameConsoleConfig::SetStopAfterAnyException(bool value)
{
    if (value != StopAfterAnyException()) {
        StopAfterAnyExceptionFlagIsChanged.Raise(value);
    }
}

void InGameConsoleConfig::SetTrackingLogTypes(bool trackError, bool trackAssert, bool trackWarning, bool trackLog,
                                              bool trackException)
{
    using engine::LogType;
    // Starts with no bit set and then writes the five bits, so a call replaces the whole
    // selection: (true, false, false, false) leaves Error and, by the default argument, Exception.
    LogTypeSet types;
    const auto track = [&types](LogType type, bool isTracked) { types.set(static_cast<std::size_t>(type), isTracked); };
    track(LogType::Error, trackError);
    track(LogType::Assert, trackAssert);
    track(LogType::Warning, trackWarning);
    track(LogType::Log, trackLog);
    track(LogType::Exception, trackException);
    LogTypeHandlingIsChanged.Raise(types);
}

void InGameConsoleConfig::SetMaxTrackedLogCount(int maxTrackedLogCount)
{
    MaxTrackedLogCountIsChanged.Raise(maxTrackedLogCount);
}

CommandList InGameConsoleConfig::Commands()
{
    constexpr const char* kGroup = "In Game Console";
    return {
        BindMethod("Set Tracking Log Types", kGroup, SetTrackingLogTypes, "trackError", "trackAssert", "trackWarning",
                   "trackLog", {"trackException", true}),
        BindMethod("Set Buffered Log Count", kGroup, SetMaxTrackedLogCount, "maxTrackedLogCount"),
        BindProperty("Stop Tracking After An Exception", kGroup, StopAfterAnyException, SetStopAfterAnyException),
    };
}

std::vector<std::string> InGameConsoleConfig::AllowedUsers()
{
    return GetFromResources().AllowedUserAdIds;
}

void InGameConsoleConfig::InstallLoader(ResourceLoader loader)
{
    engine::AppState<Resources>().Load = std::move(loader);
}

}  // namespace console
