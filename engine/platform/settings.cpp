/*
 * Turns the text of the settings file into a Settings value, or throws at the first fault it
 * meets. Settings::Parse has the text made into a JSON tree, then walks the top-level keys in file
 * order and hands each value to the reader for its kind. The readers take the key along to name it
 * in the error, while the offending value stays out of the message. Keys that the file leaves out
 * keep the defaults of the struct.
 */
#include "engine/platform/settings.h"

#include <fmt/core.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/app_state.h"
#include "engine/platform/web_address.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Bounds the recursion of later work on the tree, such as the dump() in ReadValue, which calls
// itself once per level.
constexpr int kMaxNesting = 64;

[[noreturn]] void Reject(const std::string& key, std::string_view expectation)
{
    throw std::runtime_error(fmt::format("The setting \"{}\" must be {}", key, expectation));
}

Json ParseObject(const std::string& json)
{
    // The parser calls this as it goes, so a deep text is stopped on the way down, before its tree
    // is complete. The runtime_error is not a Json::exception and so passes both handlers below
    // unchanged.
    const auto limitNesting = [](int depth, Json::parse_event_t, Json&) {
        if (depth > kMaxNesting) {
            throw std::runtime_error("The settings are nested too deeply");
        }
        return true;
    };
    // The parser's own messages quote the file, which may hold keys and tokens.
    try {
        if (Json document = Json::parse(json, limitNesting); document.is_object()) {
            return document;
        }
    } catch (const Json::parse_error& error) {
        // A parse_error is itself a Json::exception, so it has to be caught ahead of the general
        // handler. Only its byte position is used.
        throw std::runtime_error(fmt::format("The settings are not valid JSON (at byte {})", error.byte));
    } catch (const Json::exception&) {
        throw std::runtime_error("The settings hold a number that is out of range");
    }
    throw std::runtime_error("The settings must be a JSON object");
}

std::string ReadText(const std::string& key, const Json& value)
{
    if (!value.is_string()) {
        Reject(key, "a text");
    }
    return value.get<std::string>();
}

std::string ReadAddress(const std::string& key, const Json& value)
{
    std::string url = ReadText(key, value);
    // An empty text passes, since it is how a service is switched off.
    if (!url.empty() && !IsWebAddress(url)) {
        Reject(key, "an http or https address");
    }
    return url;
}

/// An address to which the client appends a path.
std::string ReadServer(const std::string& key, const Json& value)
{
    std::string url = ReadAddress(key, value);
    while (url.ends_with('/')) {
        url.pop_back();
    }
    return url;
}

AdvertMode ReadAdvertMode(const std::string& key, const Json& value)
{
    // A value that is not a text equals none of these names, so a number or null ends in the same
    // Reject as a misspelt mode.
    if (value == "fill") {
        return AdvertMode::Fill;
    }
    if (value == "no_fill") {
        return AdvertMode::NoFill;
    }
    if (value == "fail_to_show") {
        return AdvertMode::FailToShow;
    }
    Reject(key, R"("fill", "no_fill" or "fail_to_show")");
}

SettingValue ReadValue(const std::string& key, const Json& value)
{
    constexpr std::uint64_t kLargestWhole = std::numeric_limits<std::int64_t>::max();
    switch (value.type()) {
        // Reject does not return, so this case cannot run on into the next.
        case Json::value_t::null: Reject(key, "something other than null");
        case Json::value_t::boolean: return value.get<bool>();
        case Json::value_t::string: return value.get<std::string>();
        case Json::value_t::number_float: return value.get<double>();
        case Json::value_t::number_integer: return value.get<std::int64_t>();
        case Json::value_t::number_unsigned:
            // The parser stores whole numbers without a minus sign as unsigned.
            // 9223372036854775807 still fits std::int64_t; one more does not, and becomes a
            // double, which may round its last digits.
            if (value.get<std::uint64_t>() > kLargestWhole) {
                return value.get<double>();
            }
            return value.get<std::int64_t>();
        default: return value.dump();
    }
}

SettingTable ReadTable(const std::string& key, const Json& value)
{
    if (!value.is_object()) {
        Reject(key, "an object");
    }
    SettingTable table;
    for (const auto& [name, entry] : value.items()) {
        // The joined name points into the table: a null under "a" is reported as remote_values.a.
        table.emplace_back(name, ReadValue(key + "." + name, entry));
    }
    return table;
}

}  // namespace

Settings Settings::Parse(const std::string& json)
{
    const Json document = ParseObject(json);
    Settings settings;
    for (const auto& [key, value] : document.items()) {
        if (key == "remote_values") {
            settings.RemoteValues = ReadTable(key, value);
        } else if (key == "remote_config_url") {
            settings.RemoteConfigUrl = ReadServer(key, value);
        } else if (key == "logging_url") {
            settings.LoggingUrl = ReadServer(key, value);
        } else if (key == "allow_list_url") {
            settings.AllowListUrl = ReadServer(key, value);
        } else if (key == "country_url") {
            settings.CountryUrl = ReadAddress(key, value);
        } else if (key == "privacy_policy_url") {
            settings.PrivacyPolicyUrl = ReadAddress(key, value);
        } else if (key == "advertising_id") {
            settings.AdvertisingId = ReadText(key, value);
        } else if (key == "adverts") {
            settings.Adverts = ReadAdvertMode(key, value);
        } else if (key == "sdk_config") {
            settings.SdkConfig = ReadTable(key, value);
        } else {
            // Throwing here makes a misspelt key show up, where skipping it would quietly leave
            // the default in force.
            throw std::runtime_error(fmt::format("Unknown setting \"{}\"", key));
        }
    }
    return settings;
}

Settings& Settings::Current()
{
    return AppState<Settings>();
}

}  // namespace engine
