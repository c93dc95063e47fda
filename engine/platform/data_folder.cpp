#include "engine/platform/data_folder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "engine/core/app_state.h"

namespace engine {
namespace {

/// The folder and the lock on it, which the system also releases if the process dies.
struct HeldFolder {
    std::string Path;
    int Lock = -1;

    ~HeldFolder() { Release(); }

    void Release()
    {
        if (Lock >= 0) {
            close(Lock);
        }
        Lock = -1;
        Path.clear();
    }
};

std::string HomeFolder()
{
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return home;
    }
    const passwd* user = getpwuid(getuid());
    return user != nullptr ? user->pw_dir : ".";
}

[[noreturn]] void ThrowUnusable(const std::string& path, std::error_code error)
{
    throw std::runtime_error(fmt::format("Cannot use the data folder {}: {}", path, error.message()));
}

/// What the game keeps, ids among it, is for its user alone; the folders above it are made as any other would be. One
/// that exists is left as it is.
void MakeOwnFolder(const std::string& path)
{
    constexpr mode_t kOwnerOnly = 0700;
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::path(path).lexically_normal();
    const std::filesystem::path above = (folder.has_filename() ? folder : folder.parent_path()).parent_path();
    if (!above.empty()) {
        std::filesystem::create_directories(above, error);
    }
    if (!error && mkdir(path.c_str(), kOwnerOnly) != 0 && errno != EEXIST) {
        error = {errno, std::generic_category()};
    }
    if (error) {
        ThrowUnusable(path, error);
    }
}

}  // namespace

std::string DataFolder::DefaultFor(const std::string& applicationName)
{
    // The base-directory standard has a relative path ignored.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const std::string base = dataHome != nullptr && *dataHome == '/' ? dataHome : HomeFolder() + "/.local/share";
    return base + "/" + applicationName;
}

void DataFolder::Open(const std::string& path)
{
    HeldFolder& folder = AppState<HeldFolder>();
    folder.Release();

    MakeOwnFolder(path);
    if (access(path.c_str(), W_OK) == 0) {
        folder.Lock = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    if (folder.Lock < 0) {
        ThrowUnusable(path, {errno, std::generic_category()});
    }
    // A file system that has no locks is no reason to keep the player out.
    if (flock(folder.Lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        folder.Release();
        throw std::runtime_error(fmt::format("The data folder {} is in use by another running game", path));
    }
    folder.Path = path;
}

bool DataFolder::IsOpen()
{
    return !AppState<HeldFolder>().Path.empty();
}

const std::string& DataFolder::Path()
{
    if (!IsOpen()) {
        throw std::logic_error("No data folder is open");
    }
    return AppState<HeldFolder>().Path;
}

std::string DataFolder::PathOf(const std::string& relativePath)
{
    return Path() + "/" + relativePath;
}

}  // namespace engine
