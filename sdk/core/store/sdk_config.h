#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/platform/settings.h"
#include "sdk/core/values/value.h"

namespace sdk {

/// The SDK's configuration: compiled defaults, then the settings' overrides, then whatever is set at run time.
class SDKConfig {
public:
    /// The prefix gives the type: std::string, int, bool, engine::Color or std::vector<int>.
    enum SDKConfigKeys {
        STR_IRON_SRC_APP_KEY_IOS,
        STR_IRON_SRC_APP_KEY_ANDROID,
        STR_IRON_SRC_URL_PRIVACY_POLICY,
        STR_IRON_SRC_URL_TERMS_OF_SERVICE,
        STR_IRON_SRC_ATT_DESCR_EN,
        STR_IRON_SRC_ATT_DESCR_DE,
        STR_IRON_SRC_ATT_DESCR_ES,
        STR_IRON_SRC_ATT_DESCR_FR,
        STR_IRON_SRC_ATT_DESCR_JA,
        STR_IRON_SRC_ATT_DESCR_KO,
        STR_IRON_SRC_ATT_DESCR_CH_SIMP,
        STR_IRON_SRC_ATT_DESCR_CH_TRAD,
        INT_INTERSTITIAL_SHOW_GAP,
        INT_INTERSTITIAL_SHOW_GAP_AFTER_REWARDED,
        STR_ADJUST_APP_TOKEN,
        ARRAY_INT_AD_REQUEST_GAPS,
        STR_ADJUST_INTERSTITIAL_EVENT_ID,
        STR_ADJUST_INTERSTITIAL_OPP_EVENT_ID,
        STR_ADJUST_BANNER_EVENT_ID,
        STR_ADJUST_REWARDED_EVENT_ID,
        STR_ADJUST_REWARDED_OPP_EVENT_ID,
        STR_ADJUST_UCS_ID,
        STR_ADJUST_REMOTE_CONFIG_ID,
        STR_ADJUST_FACEBOOK_ILRD_EVENT_ID,
        STR_APPLE_APP_ID,
        STR_FACEBOOK_APP_ID,
        STR_FACEBOOK_APP_NAME,
        STR_FACEBOOK_CLIENT_TOKEN,
        STR_GAMEANALYTICS_GAME_KEY_ANDROID,
        STR_GAMEANALYTICS_SECRET_KEY_ANDROID,
        STR_GAMEANALYTICS_GAME_KEY_IOS,
        STR_GAMEANALYTICS_SECRET_KEY_IOS,
        STR_ADMOB_APP_ID_ANDROID,
        STR_ADMOB_APP_ID_IOS,
        BOOL_RESET_INTERSTITIAL_GAP_AFTER_REWARDED,
        BOOL_SHOW_BANNER_AUTOMATICALLY,
        COLOR_BANNER_BACKGROUND_COLOR,
        STR_BANNER_CUSTOM_POSITION,
        STR_APP_NAME_EN,
        STR_APP_NAME_CH,
        STR_SPECIAL_FORMATTED_ROAS_GOAL_POINTS,
        STR_SPECIAL_FORMATTED_LEVEL_COMPLETE_GOAL_POINTS,
        STR_ANZU_APP_KEY_IOS,
        STR_ANZU_APP_ID_IOS,
        STR_ANZU_APP_KEY_ANDROID,
        STR_ANZU_APP_ID_ANDROID,
        STR_ADVERTY_API_KEY_IOS,
        STR_ADVERTY_API_KEY_ANDROID,
    };
    static constexpr int kKeyCount = STR_ADVERTY_API_KEY_ANDROID + 1;

    using Table = Dictionary<SDKConfigKeys, Value>;
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    /// Throws KeyNotFoundError if the key has no value.
    static Value GetConfig(SDKConfigKeys configKey);
    template <class T>
    static T GetConfig(SDKConfigKeys configKey)
    {
        return GetConfig(configKey).As<T>();
    }

    /// Null if the key has no value.
    static Value GetConfigSafe(SDKConfigKeys configKey);
    template <class T>
    static T GetConfigSafe(SDKConfigKeys configKey, T defaultValue)
    {
        const Value value = GetConfigSafe(configKey);
        return value.IsNull() ? defaultValue : value.As<T>();
    }

    /// Reads a text of the form "a=b&c=d". An empty item gives an empty pair; any other without "=" throws FormatError.
    static Pairs GetSpecialFormattedConfigSafe(SDKConfigKeys configKey, Pairs defaultValue = {});

    static void SetConfig(SDKConfigKeys key, Value value);
    /// The live table.
    static Table& GetDictionary();

    /// The settings' overrides as typed values. Throws std::runtime_error, with a line fit for the user, for an unknown
    /// key or a value of the wrong type. It needs no application, so a program can check its settings before it boots.
    static Table ParseOverrides(const engine::SettingTable& overrides);
};

/// The key's name, as it is written in the settings.
const char* ToString(SDKConfig::SDKConfigKeys key);

}  // namespace sdk
