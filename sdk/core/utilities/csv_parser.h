#pragma once

#include <optional>
#include <string>

#include "sdk/core/values/dictionary.h"

namespace sdk {

/// Reads a table of comma-separated cells, without quoting, that has at least three columns, one of them "Key Id".
class CSVParser {
public:
    /// The cells by their headers.
    using Row = Dictionary<std::string, std::string>;
    /// The rows by their keys.
    using Table = Dictionary<std::string, Row>;

    /// Logs an error and answers nothing for an empty text, and an empty table for wrong headers. A row without a key
    /// is skipped, a short one is filled with empty cells, and of two with one key the later holds.
    static std::optional<Table> ParseAsCSV(const std::string& content);
    /// The same for a file; one that does not exist counts as empty.
    static std::optional<Table> ParseFileAsCSV(const std::string& file);
};

}  // namespace sdk
