#pragma once

#include <cstdint>
#include <fstream>
#include <string>

#include "services/fields.h"

namespace services {

/// A file of events in the data folder's `journal/`, one JSON object a line. A full file replaces the one before it,
/// so at most two exist. Without a data folder nothing is kept.
class Journal {
public:
    static constexpr std::uintmax_t kMaxBytes = std::uintmax_t{4} << 20;

    explicit Journal(std::string name, std::uintmax_t maxBytes = kMaxBytes);

    /// A failure is logged once, and the journal stays shut for the rest of the run.
    void Append(const std::string& eventName, const Fields& parameters);

private:
    std::string PathOf(const char* suffix) const;
    void Open();
    void Rotate();

    std::string _name;
    std::uintmax_t _maxBytes;
    std::ofstream _file;
    std::uintmax_t _size = 0;
    bool _hasFailed = false;
};

}  // namespace services
