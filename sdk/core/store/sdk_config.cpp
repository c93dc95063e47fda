#include "sdk/core/store/sdk_config.h"

#include <fmt/core.h>

#include "engine/core/app_state.h"
#include "engine/core/color.h"
#include "sdk/core/store/sdk_config_table.h"
#include "sdk/core/utilities/dictionary_utilities.h"
#include "sdk/core/utilities/string_utilities.h"
#include "sdk/core/values/conversion.h"
#include "sdk/core/values/json.h"

namespace sdk {
namespace {

struct ConfigState {
    ConfigState()
    {
        DictionaryUtilities::AddRange(Configs, SDKConfig::ParseOverrides(engine::Settings::Current().SdkConfig),
                                      DictionaryUtilities::ConflictMode::OVERWRITE);
    }

    SDKConfig::Table Configs = CompiledConfiguration();
};

SDKConfig::SDKConfigKeys KeyNamed(const std::string& name)
{
    for (int index = 0; index < SDKConfig::kKeyCount; ++index) {
        if (const auto key = static_cast<SDKConfig::SDKConfigKeys>(index); name == ToString(key)) {
            return key;
        }
    }
    throw std::runtime_error(fmt::format("sdk_config has an unknown key \"{}\"", name));
}

/// The settings keep a list as its JSON text.
template <class Item>
std::vector<Item> ListOf(const Value& setting)
{
    return Convert<std::vector<Item>>(SerializingUtility::FromJson(setting.As<std::string>()));
}

engine::Color ColorOf(const Value& setting)
{
    const std::vector<float> channels = ListOf<float>(setting);
    if (channels.size() != 4) {
        throw FormatError("A colour is a list of four numbers");
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

Value TypedFor(std::string_view keyName, const Value& setting)
{
    if (keyName.starts_with("INT_")) {
        return Convert<int>(setting.As<std::int64_t>());
    }
    if (keyName.starts_with("BOOL_")) {
        return setting.As<bool>();
    }
    if (keyName.starts_with("COLOR_")) {
        return ColorOf(setting);
    }
    if (keyName.starts_with("ARRAY_INT_")) {
        return ListOf<int>(setting);
    }
    return setting.As<std::string>();
}

}  // namespace

Value SDKConfig::GetConfig(SDKConfigKeys configKey)
{
    if (const Value* value = GetDictionary().Find(configKey)) {
        return *value;
    }
    throw KeyNotFoundError(fmt::format("{} is not configured", ToString(configKey)));
}

Value SDKConfig::GetConfigSafe(SDKConfigKeys configKey)
{
    const Value* value = GetDictionary().Find(configKey);
    return value != nullptr ? *value : Value();
}

SDKConfig::Pairs SDKConfig::GetSpecialFormattedConfigSafe(SDKConfigKeys configKey, Pairs defaultValue)
{
    const auto text = GetConfigSafe<std::string>(configKey, {});
    if (StringUtilities::Trim(text).empty()) {
        return defaultValue;
    }
    Pairs pairs;
    for (const std::string& item : StringUtilities::Split(text, "&")) {
        const std::vector<std::string> parts = StringUtilities::Split(item, "=");
        if (parts.size() < 2 && !item.empty()) {
            throw FormatError(fmt::format("An item of {} has no \"=\"", ToString(configKey)));
        }
        pairs.emplace_back(parts[0], item.empty() ? item : parts[1]);
    }
    return pairs;
}

void SDKConfig::SetConfig(SDKConfigKeys key, Value value)
{
    GetDictionary().Set(key, std::move(value));
}

SDKConfig::Table& SDKConfig::GetDictionary()
{
    return engine::AppState<ConfigState>().Configs;
}

SDKConfig::Table SDKConfig::ParseOverrides(const engine::SettingTable& overrides)
{
    Table table;
    for (const auto& [name, setting] : overrides) {
        const SDKConfigKeys key = KeyNamed(name);
        try {
            table.Set(key, TypedFor(name, std::visit([](const auto& held) { return Value(held); }, setting)));
        } catch (const ValueError&) {
            // Without the value, which may be a secret.
            throw std::runtime_error(fmt::format("sdk_config: \"{}\" is not of the type its name begins with", name));
        }
    }
    return table;
}

}  // namespace sdk
