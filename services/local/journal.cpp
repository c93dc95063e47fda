#include "services/local/journal.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/data_folder.h"

namespace services {
namespace {

using Json = nlohmann::ordered_json;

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
    return line.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}

bool EndsInMidLine(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return file.seekg(-1, std::ios::end) && file.get() != '\n';
}

}  // namespace

Journal::Journal(std::string name, std::uintmax_t maxBytes) : _name(std::move(name)), _maxBytes(maxBytes)
{
    _file.exceptions(std::ios::failbit | std::ios::badbit);
}

void Journal::Append(const std::string& eventName, const Fields& parameters)
{
    if (_hasFailed || !engine::DataFolder::IsOpen()) {
        return;
    }
    try {
        const std::string line = LineOf(eventName, parameters);
        if (!_file.is_open()) {
            Open();
        }
        if (_size + line.size() > _maxBytes) {
            Rotate();
        }
        _file << line << std::flush;
        _size += line.size();
    } catch (const std::exception& failure) {
        _hasFailed = true;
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
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    _file.open(path, std::ios::app | std::ios::binary);
    _size = std::filesystem::file_size(path);
    // A line torn by a crash must not spoil the next one too.
    if (EndsInMidLine(path)) {
        _file << '\n';
    }
}

void Journal::Rotate()
{
    _file.close();
    std::filesystem::rename(PathOf(".jsonl"), PathOf(".previous.jsonl"));
    Open();
}

}  // namespace services
