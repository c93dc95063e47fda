#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include "engine/platform/files.h"
#include "sdk/core/values/value.h"

namespace sdk {

/// The disk that UserData writes to. It is an AppState, so that a test can put a slow or failing one in its place.
struct StoreDisk {
    engine::FileSystem* Files = &engine::FileSystem::Real();
};

/// How the writes of this run have gone.
struct WriteOutcomes {
    int Failures = 0;
    /// Then everything saved since the last good write is only in memory.
    bool LastFailed = false;
    std::string LastReason;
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
    /// Has the entries written in the background, in place of any that still wait. A failed write leaves the old file
    /// whole; the first failure of each cause is logged, and the later ones only counted.
    void RequestWrite(Parameters entries);
    void WaitForWrites();
    /// Deletes the file for good: later requests are ignored.
    void Delete();

    /// As of the last write that has ended. A request refused to keep an unreadable file counts as a failed write.
    WriteOutcomes Outcomes();

private:
    void KeepAside(const std::string& reason);
    void WriteUntilClosed();
    /// The reason, if the write failed.
    std::optional<std::string> Write(Parameters entries) const;
    /// Takes the lock, and logs what is new after releasing it.
    void Record(const std::optional<std::string>& failure);

    const std::string _path;
    engine::FileSystem& _files;
    bool _acceptsWrites = true;
    /// Why requests are refused, unless it is because the file was deleted.
    std::optional<std::string> _refusal;

    /// Guards the fields below it. It is never held while the disk is used.
    std::mutex _mutex;
    std::optional<Parameters> _waiting;
    bool _isWriting = false;
    bool _isClosing = false;
    WriteOutcomes _outcomes;
    std::set<std::string> _loggedReasons;

    std::condition_variable _changed;
    std::thread _writer;
};

}  // namespace sdk
