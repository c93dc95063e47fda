#include "sdk/core/store/store_file.h"

#include <filesystem>
#include <utility>

#include "engine/core/log.h"
#include "sdk/core/store/text_encoding.h"
#include "sdk/core/values/json.h"

namespace sdk {
namespace {

/// The first such name that is free, so that an earlier unreadable file is never overwritten.
std::string FreeNameBeside(const std::string& path)
{
    for (int number = 1;; ++number) {
        std::string candidate = fmt::format("{}.unreadable-{}", path, number);
        if (!std::filesystem::exists(candidate)) {
            return candidate;
        }
    }
}

}  // namespace

StoreFile::StoreFile(std::string path, engine::FileSystem& files)
    : _path(std::move(path)), _files(files), _writer(&StoreFile::WriteUntilClosed, this)
{
}

StoreFile::~StoreFile()
{
    {
        const std::lock_guard lock(_mutex);
        _isClosing = true;
    }
    _changed.notify_all();
    _writer.join();
}

Parameters StoreFile::Load()
{
    try {
        const std::string json = DecodeText(engine::ReadFile(_path).value_or(""));
        return json.empty() ? Parameters() : SerializingUtility::FromJson(json).As<Parameters>();
    } catch (const InvalidCastError&) {
        KeepAside("It is not a JSON object");
    } catch (const std::exception& error) {
        KeepAside(error.what());
    }
    return {};
}

void StoreFile::KeepAside(const std::string& reason)
{
    try {
        const std::string aside = FreeNameBeside(_path);
        _files.Rename(_path, aside);
        engine::Log::Error("The saved data cannot be read and was kept as {}. {}", aside, reason);
    } catch (const std::system_error& error) {
        // Writing would destroy the only copy of something that may yet be recovered.
        _acceptsWrites = false;
        _refusal = fmt::format("The unreadable {} is kept in its place", _path);
        engine::Log::Error("The saved data can be neither read nor moved, so nothing will be saved. {}; {}", reason,
                           error.what());
    }
}

void StoreFile::RequestWrite(Parameters entries)
{
    if (!_acceptsWrites) {
        if (_refusal) {
            Record(_refusal);
        }
        return;
    }
    {
        const std::lock_guard lock(_mutex);
        _waiting = std::move(entries);
    }
    _changed.notify_all();
}

void StoreFile::WaitForWrites()
{
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return !_waiting && !_isWriting; });
}

void StoreFile::Delete()
{
    _acceptsWrites = false;
    WaitForWrites();
    std::filesystem::remove(_path);
}

void StoreFile::WriteUntilClosed()
{
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [this] { return _waiting || _isClosing; });
        if (!_waiting) {
            return;
        }
        Parameters entries = *std::exchange(_waiting, std::nullopt);
        _isWriting = true;
        lock.unlock();
        Record(Write(std::move(entries)));
        lock.lock();
        _isWriting = false;
        _changed.notify_all();
    }
}

std::optional<std::string> StoreFile::Write(Parameters entries) const
{
    try {
        engine::WriteFileAtomically(_path, EncodeUtf16(SerializingUtility::ToJson(std::move(entries))), _files);
        return std::nullopt;
    } catch (const std::exception& error) {
        return error.what();
    }
}

void StoreFile::Record(const std::optional<std::string>& failure)
{
    bool isNewReason = false;
    bool hasRecovered = false;
    int failures = 0;
    {
        const std::lock_guard lock(_mutex);
        if (failure) {
            ++_outcomes.Failures;
            _outcomes.LastFailed = true;
            _outcomes.LastReason = *failure;
            isNewReason = _loggedReasons.insert(*failure).second;
        } else {
            hasRecovered = std::exchange(_outcomes.LastFailed, false);
        }
        failures = _outcomes.Failures;
    }
    // A disk that stays full would otherwise fill the log with the same line once a frame.
    if (isNewReason) {
        engine::Log::Error("The saved data could not be written. {}", *failure);
    } else if (hasRecovered) {
        engine::Log::Info("The saved data is written again, after {} failed writes in this run", failures);
    }
}

WriteOutcomes StoreFile::Outcomes()
{
    const std::lock_guard lock(_mutex);
    return _outcomes;
}

}  // namespace sdk
