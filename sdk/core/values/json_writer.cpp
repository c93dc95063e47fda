#include <cmath>
#include <nlohmann/json.hpp>

#include "sdk/core/values/json.h"
#include "sdk/core/values/scalar.h"

namespace sdk {
namespace {

/// Bytes that are not UTF-8 become the replacement character, so that one bad text cannot stop a save.
std::string Quoted(const std::string& text)
{
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

struct ScalarWriter {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(bool flag) const { return flag ? "true" : "false"; }
    std::string operator()(std::int64_t integer) const { return std::to_string(integer); }
    std::string operator()(const LongInteger& integer) const { return integer.Digits; }
    std::string operator()(const std::string& text) const { return Quoted(text); }

    std::string operator()(std::floating_point auto number) const
    {
        const std::string text = TextOf(number);
        if (!std::isfinite(number)) {
            return Quoted(text);  // JSON has no such numbers, and the text converts back
        }
        return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
    }
};

void Write(const Value& value, std::string& json);

void WriteArray(const ValueList& items, std::string& json)
{
    json += '[';
    const char* separator = "";
    for (const Value& item : items) {
        json += std::exchange(separator, ",");
        Write(item, json);
    }
    json += ']';
}

void WriteObject(const Parameters& members, std::string& json)
{
    json += '{';
    const char* separator = "";
    for (const auto& [name, member] : members) {
        json += std::exchange(separator, ",") + Quoted(name) + ':';
        Write(member, json);
    }
    json += '}';
}

void Write(const Value& value, std::string& json)
{
    const Value plain = value.Simplified();
    if (const auto* items = plain.TryAs<ValueList>()) {
        WriteArray(*items, json);
    } else if (const auto* members = plain.TryAs<Parameters>()) {
        WriteObject(*members, json);
    } else if (const std::optional<Scalar> scalar = ScalarOf(plain)) {
        json += std::visit(ScalarWriter(), *scalar);
    } else {
        json += Quoted(plain.ToText());
    }
}

}  // namespace

std::string SerializingUtility::ToJson(const Value& obj)
{
    std::string json;
    Write(obj, json);
    return json;
}

}  // namespace sdk
