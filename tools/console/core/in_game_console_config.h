#pragma once

#include <bitset>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "tools/console/commands/command_data.h"

namespace console {

inline constexpr std::size_t kLogTypeCount = 5;
/// A bit for each engine::LogType, by its number.
using LogTypeSet = std::bitset<kLogTypeCount>;

/// The list of test devices: the SHA-256 digest of each one's advertising id, in lower-case hexadecimal.
struct InGameConsoleConfigObject {
    std::vector<std::string> AllowedUserAdIds;

    /// Throws std::runtime_error if the text is not such a list.
    static InGameConsoleConfigObject Deserialize(const std::string& configAsJson);
};

/// The console's settings, and its list of test devices.
class InGameConsoleConfig {
public:
    using ResourceLoader = std::function<std::optional<std::string>(const std::string& name)>;

    static inline engine::Event<LogTypeSet> LogTypeHandlingIsChanged;
    static inline engine::Event<int> MaxTrackedLogCountIsChanged;
    static inline engine::Event<bool> StopAfterAnyExceptionFlagIsChanged;

    static bool StopAfterAnyException();
    static void SetStopAfterAnyException(bool value);
    static void SetTrackingLogTypes(bool trackError, bool trackAssert, bool trackWarning, bool trackLog,
                                    bool trackException = true);
    static void SetMaxTrackedLogCount(int maxTrackedLogCount);

    /// The settings as commands.
    static CommandList Commands();

    /// Reads the list anew. Empty if there is none; throws std::runtime_error if it is malformed.
    static std::vector<std::string> AllowedUsers();
    /// Reads the list through this instead of from the assets, until the application ends.
    static void InstallLoader(ResourceLoader loader);
};

}  // namespace console
