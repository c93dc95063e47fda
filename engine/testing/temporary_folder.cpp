/*
 * Creates a uniquely named folder and removes it again on destruction.
 */
#include "engine/testing/temporary_folder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace engine {

TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "tesmir-XXXXXX")
{
    // mkdtemp replaces the X's in place, so the string then holds the real path.
    if (mkdtemp(_path.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "Cannot make a temporary folder");
    }
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    // File errors go into the code, since a destructor must not throw.
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace engine
