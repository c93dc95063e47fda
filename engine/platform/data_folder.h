#pragma once

#include <string>

namespace engine {

/// Where the running application keeps its files.
class DataFolder {
public:
    /// `$XDG_DATA_HOME/<name>`, or the same under `~/.local/share`.
    static std::string DefaultFor(const std::string& applicationName);
    /// Creates the folder, for its owner alone, if need be and holds it until the application ends. Throws
    /// std::runtime_error, with a line fit for the user, if it cannot be written or another process holds it.
    static void Open(const std::string& path);

    /// False in a run that keeps nothing, such as most tests.
    static bool IsOpen();
    /// Throws std::logic_error unless a folder is open.
    static const std::string& Path();
    /// The path of a file in the folder.
    static std::string PathOf(const std::string& relativePath);
};

}  // namespace engine
