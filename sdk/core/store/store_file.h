#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/platform/files.h"
#include "sdk/core/values/value.h"

namespace sdk {

/// The disk that UserData writes to. It is an AppState, so that a test can put a slow or failing one in its place.
struct StoreDisk {
    engine::FileSystem* Files = &engine::FileSystem::Real();
};

/// The file behind UserData, one JSON object in UTF-16, and the thread that writes it. For one calling thread.
class StoreFile {
public:
    StoreFile(std::string path, engine::FileSystem& files);
    /// Finishes the writes that were requested.
    ~StoreFile();

    const std::string& Path() const { return _path; }

    /// The file's entries; call it before any write. A file that cannot be read is logged and kept aside under another
    /// name, and gives no entries.
    Parameters Load();
    /// Has the entries written in the background, in place of any that still wait. A failed write is logged and leaves
    /// the old file whole.
    void RequestWrite(Parameters entries);
    void WaitForWrites();
    /// Deletes the file for good: later requests are ignored.
    void Delete();

private:
    void KeepAside(const std::string& reason);
    void WriteUntilClosed();
    void Write(Parameters entries) const;

    const std::string _path;
    engine::FileSystem& _files;
    bool _acceptsWrites = true;

    /// Guards the three fields below it. It is never held while the disk is used.
    std::mutex _mutex;
    std::optional<Parameters> _waiting;
    bool _isWriting = false;
    bool _isClosing = false;

    std::condition_variable _changed;
    std::thread _writer;
};

}  // namespace sdk
