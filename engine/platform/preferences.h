#pragma once

#include <string>

namespace engine {

/// A few texts kept by name in `preferences.json` of the data folder. A change is on disk by the next pause or quit.
/// Without a data folder they last as long as the application.
class Preferences {
public:
    /// Whether a key has a value; its value, or the fallback; and setting, removing and clearing values.
    static bool Has(const std::string& key);
    static std::string Get(const std::string& key, const std::string& fallback = {});
    static void Set(const std::string& key, const std::string& value);
    static void Remove(const std::string& key);
    static void Clear();
    /// Writes now, if anything changed. A failure is logged.
    static void Save();
};

}  // namespace engine
