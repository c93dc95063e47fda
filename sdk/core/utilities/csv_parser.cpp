#include "sdk/core/utilities/csv_parser.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "sdk/core/utilities/string_utilities.h"

namespace sdk {
namespace {

constexpr const char* kKeyHeader = "Key Id";
constexpr std::size_t kFewestHeaders = 3;

CSVParser::Row ParseRow(const std::vector<std::string>& headers, const std::string& line)
{
    std::vector<std::string> cells = StringUtilities::Split(line, ",");
    cells.resize(headers.size());
    CSVParser::Row row;
    for (std::size_t column = 0; column < headers.size(); ++column) {
        row.Set(headers[column], std::move(cells[column]));
    }
    return row;
}

}  // namespace

std::optional<CSVParser::Table> CSVParser::ParseAsCSV(const std::string& content)
{
    if (content.empty()) {
        engine::Log::Error("Parse CSV Content failed! Content can not be empty!");
        return std::nullopt;
    }
    // This makes an empty line of each "\r\n", which has no key and so is skipped.
    std::string text = content;
    std::ranges::replace(text, '\r', '\n');
    const std::vector<std::string> lines = StringUtilities::Split(text, "\n");

    Table table;
    const std::vector<std::string> headers = StringUtilities::Split(lines.front(), ",");
    if (headers.size() < kFewestHeaders || std::ranges::find(headers, kKeyHeader) == headers.end()) {
        engine::Log::Error("Missing Headers! Be sure Key Id header exist");
        return table;
    }
    for (std::size_t line = 1; line < lines.size(); ++line) {
        const Row row = ParseRow(headers, lines[line]);
        if (const std::string& key = row.At(kKeyHeader); !key.empty()) {
            table.Set(key, row);
        }
    }
    return table;
}

std::optional<CSVParser::Table> CSVParser::ParseFileAsCSV(const std::string& file)
{
    return ParseAsCSV(engine::ReadFile(file).value_or(""));
}

}  // namespace sdk
