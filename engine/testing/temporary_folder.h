#pragma once

#include <string>

namespace engine {

/// A fresh folder that is deleted, with all in it, when this ends.
class TemporaryFolder {
public:
    /// Makes the folder.
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    /// Where it is.
    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

}  // namespace engine
