/*
 * Appends events to a file as lines of JSON and keeps its size in bounds. The first Append opens
 * the file, and one that would pass the limit first renames it to the previous journal and starts
 * another. Helpers report trouble by throwing, and Append catches it, logs one warning and gives
 * up for the life of the object, so a full disk never disturbs the caller.
 */
#include "services/local/journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string_view>
#include <system_error>

#include "engine/core/log.h"
#include "engine/platform/data_folder.h"

namespace services {
namespace {

using Json = nlohmann::ordered_json;

constexpr mode_t kOwnerOnlyFolder = 0700;
constexpr mode_t kOwnerOnlyFile = 0600;

// Turns a field without a value into a JSON null and passes the other types on as they are.
struct ToJson {
    Json operator()(std::monostate) const { return nullptr; }
    Json operator()(const auto& value) const { return value; }
};

std::string LineOf(const std::string& eventName, const Fields& parameters)
{
    Json line = {{"name", eventName}, {"parameters", Json::object()}};
    for (const auto& [name, value] : parameters) {
        line["parameters"][name] = std::visit(ToJson{}, value);
    }
    // Dumped without indentation, so an event stays on one line, with line breaks inside its text
    // escaped. Bytes that are not valid UTF-8 are replaced, where the default would throw.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}

/// Its message names what was done and to which file, and then gives the system's reason.
[[noreturn]] void ThrowLastError(const std::string& what)
{
    throw std::system_error(errno, std::generic_category(), what);
}

void MakeFolder(const std::string& path)
{
    // A folder that already exists is fine. Only the last folder of the path is made, so its
    // parent must be there.
    if (mkdir(path.c_str(), kOwnerOnlyFolder) != 0 && errno != EEXIST) {
        ThrowLastError("Cannot create " + path);
    }
}

void WriteAll(int descriptor, std::string_view bytes, const std::string& path)
{
    // A write may take only part of the bytes or be interrupted by a signal, so this goes on with
    // the rest until none is left.
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno != EINTR) {
            ThrowLastError("Cannot write " + path);
        }
    }
}

// Reads the last byte without moving the file position. An empty file, or one that cannot be read,
// counts as ending cleanly.
bool EndsInMidLine(int descriptor, off_t size)
{
    char last = '\n';
    return size > 0 && pread(descriptor, &last, 1, size - 1) == 1 && last != '\n';
}

}  // namespace

Journal::Journal(std::string name, std::uintmax_t maxBytes) : _name(std::move(name)), _maxBytes(maxBytes) {}

Journal::~Journal()
{
    Close();
}

void Journal::Append(const std::string& eventName, const Fields& parameters)
{
    if (_hasFailed || !engine::DataFolder::IsOpen()) {
        return;
    }
    try {
        const std::string line = LineOf(eventName, parameters);
        if (_descriptor < 0) {
            Open();
        }
        // Checked before writing, so the file stays within the limit unless a single line is
        // longer than that. With a limit of 1000, a file of 950 bytes and a line of 60 go to a new
        // file.
        if (_size + line.size() > _maxBytes) {
            Rotate();
        }
        WriteAll(_descriptor, line, PathOf(".jsonl"));
        _size += line.size();
    } catch (const std::exception& failure) {
        _hasFailed = true;
        Close();
        engine::Log::Warning("The journal {} cannot be written: {}", _name, failure.what());
    }
}

std::string Journal::PathOf(const char* suffix) const
{
    return engine::DataFolder::PathOf("journal/" + _name + suffix);
}

void Journal::Open()
{
    const std::string path = PathOf(".jsonl");
    MakeFolder(std::filesystem::path(path).parent_path());
    // Opened for reading too, because the check for a torn line reads the last byte. Appending
    // sends each write to the end.
    _descriptor = open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, kOwnerOnlyFile);
    struct stat status {};
    if (_descriptor < 0 || fstat(_descriptor, &status) != 0) {
        ThrowLastError("Cannot open " + path);
    }
    // One written by an older version may still be readable by all.
    if ((status.st_mode & ~S_IFMT & ~kOwnerOnlyFile) != 0) {
        fchmod(_descriptor, kOwnerOnlyFile);
    }
    // Counts what earlier runs wrote, so the limit holds across restarts.
    _size = static_cast<std::uintmax_t>(status.st_size);
    // A line torn by a crash must not spoil the next one too.
    if (EndsInMidLine(_descriptor, status.st_size)) {
        WriteAll(_descriptor, "\n", path);
        ++_size;
    }
}

void Journal::Rotate()
{
    Close();
    const std::string current = PathOf(".jsonl");
    const std::string previous = PathOf(".previous.jsonl");
    // The rename replaces any older previous journal, so no more than two files are kept.
    if (rename(current.c_str(), previous.c_str()) != 0) {
        ThrowLastError("Cannot rename " + current + " to " + previous);
    }
    Open();
}

void Journal::Close()
{
    if (_descriptor >= 0) {
        close(_descriptor);
    }
    // Marks the journal as closed, so a second Close does nothing and the next Append would open
    // it again.
    _descriptor = -1;
}

}  // namespace services
