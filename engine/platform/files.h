#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The operations that a safe write is made of, so that a test can fail each in turn. Each throws std::system_error.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    /// Creates or empties a file and answers its descriptor.
    virtual int Create(const std::string& path);
    virtual void Write(int descriptor, std::string_view bytes);
    virtual void Sync(int descriptor);
    /// Releases the descriptor even when it fails.
    virtual void Close(int descriptor);
    virtual void Rename(const std::string& from, const std::string& to);
    /// Makes a rename in this folder survive a power cut.
    virtual void SyncFolder(const std::string& path);

    /// The machine's own.
    static FileSystem& Real();
};

/// The file's bytes, or nothing if it does not exist. Throws std::system_error if it exists and cannot be read.
std::optional<std::string> ReadFile(const std::string& path);
/// Writes a temporary file, syncs it and renames it: whatever happens, the file is the old one or the new one, whole.
/// Throws std::system_error. Any thread may call it.
void WriteFileAtomically(const std::string& path, std::string_view bytes, FileSystem& files = FileSystem::Real());

/// The path of a file in `assets/` beside the executable, or in `share/tesmir/` of an installed one.
std::optional<std::string> FindResource(const std::string& name);
/// The text of that file.
std::optional<std::string> LoadResource(const std::string& name);

}  // namespace engine
