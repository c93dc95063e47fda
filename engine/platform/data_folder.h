#pragma once

#include <string>

namespace engine {

/// Where the running application keeps its files.
class DataFolder {
public:
    /// `$XDG_DATA_HOME/<name>`, or the same under `~/.local/share`.
    static std::string DefaultFor(const std::string& applicationName);
    /// Creates the folder if need be and holds it until the application ends. Throws std::runtime_error, with a line
    /// fit for the user, if it cannot be written or another process holds it.
    static void Open(const std::string& path);

    static const std::string& Path();
    /// The path of a file in the folder.
    static std::string PathOf(const std::string& relativePath);
};

}  // namespace engine
