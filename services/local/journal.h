#pragma once

#include <cstdint>
#include <string>

#include "services/fields.h"

namespace services {

/// A file of events in the data folder's `journal/`, one JSON object a line. A full file replaces the one before it,
/// so at most two exist. Without a data folder nothing is kept. They hold the device's ids, so only their owner may
/// read them.
class Journal {
public:
    static constexpr std::uintmax_t kMaxBytes = std::uintmax_t{4} << 20;

    explicit Journal(std::string name, std::uintmax_t maxBytes = kMaxBytes);
    ~Journal();
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    /// A failure is logged once, with the file and the system's reason, and the journal stays shut for the rest of the
    /// run.
    void Append(const std::string& eventName, const Fields& parameters);

private:
    std::string PathOf(const char* suffix) const;
    void Open();
    void Rotate();
    void Close();

    std::string _name;
    std::uintmax_t _maxBytes;
    int _descriptor = -1;
    std::uintmax_t _size = 0;
    bool _hasFailed = false;
};

}  // namespace services
