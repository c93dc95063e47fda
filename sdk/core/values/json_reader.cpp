#include <nlohmann/json.hpp>
#include <utility>
#include <variant>

#include "sdk/core/values/json.h"
#include "sdk/core/values/scalar.h"

namespace sdk {
namespace {

/// Builds values as the parser meets them, which keeps the digits of long integers and lets it refuse endless nesting.
class ValueBuilder final : public nlohmann::json::json_sax_t {
public:
    Value Result;

    bool null() override { return Place(nullptr); }
    bool boolean(bool flag) override { return Place(flag); }
    bool number_integer(std::int64_t integer) override { return Place(integer); }
    bool string(std::string& text) override { return Place(std::move(text)); }
    bool binary(binary_t& /*bytes*/) override { return false; }

    bool number_unsigned(std::uint64_t integer) override
    {
        return std::in_range<std::int64_t>(integer) ? Place(static_cast<std::int64_t>(integer))
                                                    : Place(LongInteger{std::to_string(integer)});
    }

    bool number_float(double number, const std::string& text) override
    {
        return text.find_first_not_of("-0123456789") == std::string::npos ? Place(LongInteger{text}) : Place(number);
    }

    bool start_array(std::size_t /*size*/) override { return Open(ValueList()); }
    bool end_array() override { return Close<ValueList>(); }
    bool start_object(std::size_t /*size*/) override { return Open(Parameters()); }
    bool end_object() override { return Close<Parameters>(); }

    bool key(std::string& name) override
    {
        _open.back().NextName = std::move(name);
        return true;
    }

    // The parser's own message quotes what it read, which may be anything and of any length.
    bool parse_error(std::size_t position, const std::string& /*token*/, const nlohmann::json::exception&) override
    {
        throw FormatError("Not valid JSON at byte " + std::to_string(position));
    }

private:
    struct OpenContainer {
        std::variant<ValueList, Parameters> Contents;
        std::string NextName;
    };

    bool Open(std::variant<ValueList, Parameters> empty)
    {
        if (std::ssize(_open) >= SerializingUtility::kDeepestNesting) {
            throw FormatError("The JSON is nested too deeply");
        }
        _open.push_back({std::move(empty), {}});
        return true;
    }

    template <class Container>
    bool Close()
    {
        Value finished = std::get<Container>(std::move(_open.back().Contents));
        _open.pop_back();
        return Place(std::move(finished));
    }

    bool Place(Value value)
    {
        if (_open.empty()) {
            Result = std::move(value);
        } else if (auto* items = std::get_if<ValueList>(&_open.back().Contents)) {
            items->push_back(std::move(value));
        } else {
            std::get<Parameters>(_open.back().Contents).Set(_open.back().NextName, std::move(value));
        }
        return true;
    }

    std::vector<OpenContainer> _open;
};

}  // namespace

Value SerializingUtility::FromJson(std::string_view json)
{
    // The parser would take a zero byte for the end, and so a file of zeros after a first value for a good one.
    if (json.find('\0') != std::string_view::npos) {
        throw FormatError("The JSON contains a zero byte");
    }
    ValueBuilder builder;
    nlohmann::json::sax_parse(json, &builder);
    return std::move(builder.Result);
}

}  // namespace sdk
