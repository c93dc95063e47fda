/*
 * Reads files whole, replaces them without ever showing a half-written one, and finds the
 * resources that come with the program. WriteFileAtomically takes its steps through a FileSystem
 * in a fixed order: create, write, sync and close a temporary file, rename it over the target,
 * then sync the folder. Reading goes through ReadHandle instead, and system errors are thrown from
 * errno by ThrowLastError.
 */
#include "engine/platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <mutex>
#include <system_error>

namespace engine {
namespace {

constexpr mode_t kOwnerOnly = 0600;

// Call it straight after the operation that failed, since a later system call may overwrite errno.
[[noreturn]] void ThrowLastError(const std::string& what)
{
    throw std::system_error(errno, std::generic_category(), what);
}

/// A descriptor for reading that is closed at the end of its scope.
class ReadHandle {
public:
    // A failed open is not reported here: Descriptor is then negative and errno tells the caller
    // why.
    explicit ReadHandle(const std::string& path) : Descriptor(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
    ~ReadHandle()
    {
        if (Descriptor >= 0) {
            close(Descriptor);
        }
    }
    ReadHandle(const ReadHandle&) = delete;
    ReadHandle& operator=(const ReadHandle&) = delete;

    const int Descriptor;
};

void WriteAndSync(const std::string& path, std::string_view bytes, FileSystem& files)
{
    const int descriptor = files.Create(path);
    try {
        files.Write(descriptor, bytes);
        files.Sync(descriptor);
    } catch (...) {
        // The plain close cannot throw, so the first error is the one that gets out. The checked
        // Close stays outside the try block because it releases the descriptor even when it fails,
        // and a second close could hit a descriptor that another thread has just been given.
        close(descriptor);
        throw;
    }
    files.Close(descriptor);
}

}  // namespace

int FileSystem::Create(const std::string& path)
{
    // The mode counts only for a file that is newly made; a temporary file left by a crash is
    // emptied and keeps its own.
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kOwnerOnly);
    if (descriptor < 0) {
        ThrowLastError("Cannot create " + path);
    }
    return descriptor;
}

void FileSystem::Write(int descriptor, std::string_view bytes)
{
    // One write may take only part of the bytes: if 4 of 10 are written, the next round offers the
    // other 6.
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno != EINTR) {
            ThrowLastError("Cannot write a file");
        }
    }
}

void FileSystem::Sync(int descriptor)
{
    if (fsync(descriptor) != 0) {
        ThrowLastError("Cannot sync a file");
    }
}

void FileSystem::Close(int descriptor)
{
    if (close(descriptor) != 0) {
        ThrowLastError("Cannot close a file");
    }
}

void FileSystem::Rename(const std::string& from, const std::string& to)
{
    if (rename(from.c_str(), to.c_str()) != 0) {
        ThrowLastError("Cannot replace " + to);
    }
}

void FileSystem::SyncFolder(const std::string& path)
{
    const ReadHandle folder(path);
    // Some file systems cannot sync a folder, and say so with EINVAL.
    if (folder.Descriptor < 0 || (fsync(folder.Descriptor) != 0 && errno != EINVAL)) {
        ThrowLastError("Cannot sync " + path);
    }
}

FileSystem& FileSystem::Real()
{
    static FileSystem real;
    return real;
}

std::optional<std::string> ReadFile(const std::string& path)
{
    const ReadHandle file(path);
    if (file.Descriptor < 0) {
        if (errno == ENOENT) {
            return std::nullopt;
        }
        ThrowLastError("Cannot open " + path);
    }
    std::string bytes;
    std::array<char, 16384> buffer{};
    // Only 0, the end of the file, stops the loop; -1 also enters the body, where an interrupted
    // read is tried again.
    while (const ssize_t count = read(file.Descriptor, buffer.data(), buffer.size())) {
        if (count > 0) {
            bytes.append(buffer.data(), static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            ThrowLastError("Cannot read " + path);
        }
    }
    return bytes;
}

void WriteFileAtomically(const std::string& path, std::string_view bytes, FileSystem& files)
{
    // The temporary name is fixed so that crashes leave no litter, which makes two writers take turns.
    static std::mutex oneWriter;
    const std::lock_guard lock(oneWriter);

    const std::string temporary = path + ".tmp";
    try {
        WriteAndSync(temporary, bytes, files);
        files.Rename(temporary, path);
    } catch (...) {
        unlink(temporary.c_str());
        throw;
    }
    // By now the new file is in place, so an error from here does not mean that the old one was
    // kept. The path is made absolute because a bare file name has no parent folder to sync.
    files.SyncFolder(std::filesystem::absolute(path).parent_path());
}

std::optional<std::string> FindResource(const std::string& name)
{
    // Searches from the executable, not the working directory: a program in /usr/bin looks in
    // /usr/bin/assets, then in /usr/share/tesmir.
    const std::filesystem::path programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    for (const char* resources : {"assets", "../share/tesmir"}) {
        std::error_code unreadable;
        const std::filesystem::path path = std::filesystem::canonical(programFolder / resources / name, unreadable);
        if (!unreadable && std::filesystem::is_regular_file(path, unreadable)) {
            return path.string();
        }
    }
    return std::nullopt;
}

std::optional<std::string> LoadResource(const std::string& name)
{
    const std::optional<std::string> path = FindResource(name);
    return path ? ReadFile(*path) : std::nullopt;
}

}  // namespace engine
