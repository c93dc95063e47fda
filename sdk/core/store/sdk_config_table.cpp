#include "sdk/core/store/sdk_config_table.h"

#include <array>

#include "engine/core/color.h"

namespace sdk {
namespace {

constexpr std::array kKeyNames{
    "STR_IRON_SRC_APP_KEY_IOS",
    "STR_IRON_SRC_APP_KEY_ANDROID",
    "STR_IRON_SRC_URL_PRIVACY_POLICY",
    "STR_IRON_SRC_URL_TERMS_OF_SERVICE",
    "STR_IRON_SRC_ATT_DESCR_EN",
    "STR_IRON_SRC_ATT_DESCR_DE",
    "STR_IRON_SRC_ATT_DESCR_ES",
    "STR_IRON_SRC_ATT_DESCR_FR",
    "STR_IRON_SRC_ATT_DESCR_JA",
    "STR_IRON_SRC_ATT_DESCR_KO",
    "STR_IRON_SRC_ATT_DESCR_CH_SIMP",
    "STR_IRON_SRC_ATT_DESCR_CH_TRAD",
    "INT_INTERSTITIAL_SHOW_GAP",
    "INT_INTERSTITIAL_SHOW_GAP_AFTER_REWARDED",
    "STR_ADJUST_APP_TOKEN",
    "ARRAY_INT_AD_REQUEST_GAPS",
    "STR_ADJUST_INTERSTITIAL_EVENT_ID",
    "STR_ADJUST_INTERSTITIAL_OPP_EVENT_ID",
    "STR_ADJUST_BANNER_EVENT_ID",
    "STR_ADJUST_REWARDED_EVENT_ID",
    "STR_ADJUST_REWARDED_OPP_EVENT_ID",
    "STR_ADJUST_UCS_ID",
    "STR_ADJUST_REMOTE_CONFIG_ID",
    "STR_ADJUST_FACEBOOK_ILRD_EVENT_ID",
    "STR_APPLE_APP_ID",
    "STR_FACEBOOK_APP_ID",
    "STR_FACEBOOK_APP_NAME",
    "STR_FACEBOOK_CLIENT_TOKEN",
    "STR_GAMEANALYTICS_GAME_KEY_ANDROID",
    "STR_GAMEANALYTICS_SECRET_KEY_ANDROID",
    "STR_GAMEANALYTICS_GAME_KEY_IOS",
    "STR_GAMEANALYTICS_SECRET_KEY_IOS",
    "STR_ADMOB_APP_ID_ANDROID",
    "STR_ADMOB_APP_ID_IOS",
    "BOOL_RESET_INTERSTITIAL_GAP_AFTER_REWARDED",
    "BOOL_SHOW_BANNER_AUTOMATICALLY",
    "COLOR_BANNER_BACKGROUND_COLOR",
    "STR_BANNER_CUSTOM_POSITION",
    "STR_APP_NAME_EN",
    "STR_APP_NAME_CH",
    "STR_SPECIAL_FORMATTED_ROAS_GOAL_POINTS",
    "STR_SPECIAL_FORMATTED_LEVEL_COMPLETE_GOAL_POINTS",
    "STR_ANZU_APP_KEY_IOS",
    "STR_ANZU_APP_ID_IOS",
    "STR_ANZU_APP_KEY_ANDROID",
    "STR_ANZU_APP_ID_ANDROID",
    "STR_ADVERTY_API_KEY_IOS",
    "STR_ADVERTY_API_KEY_ANDROID",
};
static_assert(kKeyNames.size() == SDKConfig::kKeyCount);

std::string Zeros(std::size_t length)
{
    return std::string(length, '0');
}

}  // namespace

const char* ToString(SDKConfig::SDKConfigKeys key)
{
    return kKeyNames.at(key);
}

SDKConfig::Table CompiledConfiguration()
{
    return {
        {SDKConfig::STR_IRON_SRC_APP_KEY_IOS, Zeros(8)},
        {SDKConfig::STR_IRON_SRC_APP_KEY_ANDROID, Zeros(8)},
        {SDKConfig::STR_IRON_SRC_URL_PRIVACY_POLICY, engine::Settings::Current().PrivacyPolicyUrl},
        {SDKConfig::STR_IRON_SRC_URL_TERMS_OF_SERVICE, ""},
        {SDKConfig::STR_IRON_SRC_ATT_DESCR_EN, "Please allow for personalized advertisement and game experience"},
        {SDKConfig::STR_IRON_SRC_ATT_DESCR_DE,
         "Bitte erlauben Sie personalisierte Werbung und ein personalisiertes Spielerlebnis"},
        {SDKConfig::STR_IRON_SRC_ATT_DESCR_ES, "Permita publicidad personalizada y experiencia de juego"},
        {SDKConfig::STR_IRON_SRC_ATT_DESCR_FR,
         "Veuillez permettre une publicité personnalisée et une expérience de jeu"},
        {SDKConfig::STR_IRON_SRC_ATT_DESCR_JA, "パーソナライズされた広告とゲーム体験を考慮してください"},
        {SDKConfig::STR_IRON_SRC_ATT_DESCR_KO, "개인화된 광고 및 게임 경험을 허용해주세요."},
        {SDKConfig::STR_IRON_SRC_ATT_DESCR_CH_SIMP, "请允许个性化广告和游戏体验"},
        {SDKConfig::STR_IRON_SRC_ATT_DESCR_CH_TRAD, "請允許個性化廣告和遊戲體驗"},
        {SDKConfig::INT_INTERSTITIAL_SHOW_GAP, 30},
        {SDKConfig::INT_INTERSTITIAL_SHOW_GAP_AFTER_REWARDED, 30},
        {SDKConfig::STR_ADJUST_APP_TOKEN, Zeros(12)},
        {SDKConfig::ARRAY_INT_AD_REQUEST_GAPS, std::vector{1, 2, 4, 8, 16, 32, 64}},
        {SDKConfig::STR_ADJUST_INTERSTITIAL_EVENT_ID, "intst0"},
        {SDKConfig::STR_ADJUST_INTERSTITIAL_OPP_EVENT_ID, "intop0"},
        {SDKConfig::STR_ADJUST_BANNER_EVENT_ID, "banst0"},
        {SDKConfig::STR_ADJUST_REWARDED_EVENT_ID, "rewst0"},
        {SDKConfig::STR_ADJUST_REWARDED_OPP_EVENT_ID, "rewop0"},
        {SDKConfig::STR_ADJUST_UCS_ID, "cnsnt0"},
        {SDKConfig::STR_ADJUST_REMOTE_CONFIG_ID, "rconf0"},
        {SDKConfig::STR_APPLE_APP_ID, Zeros(10)},
        {SDKConfig::STR_FACEBOOK_APP_ID, Zeros(15)},
        {SDKConfig::STR_FACEBOOK_APP_NAME, "Tesmir"},
        {SDKConfig::STR_FACEBOOK_CLIENT_TOKEN, Zeros(32)},
        {SDKConfig::STR_GAMEANALYTICS_GAME_KEY_ANDROID, Zeros(32)},
        {SDKConfig::STR_GAMEANALYTICS_SECRET_KEY_ANDROID, Zeros(40)},
        {SDKConfig::STR_GAMEANALYTICS_GAME_KEY_IOS, Zeros(32)},
        {SDKConfig::STR_GAMEANALYTICS_SECRET_KEY_IOS, Zeros(40)},
        {SDKConfig::STR_ADMOB_APP_ID_ANDROID, Zeros(16) + "~" + Zeros(10)},
        {SDKConfig::STR_ADMOB_APP_ID_IOS, Zeros(16) + "~" + Zeros(10)},
        {SDKConfig::COLOR_BANNER_BACKGROUND_COLOR, engine::kWhite},
        {SDKConfig::STR_APP_NAME_EN, "Tesmir!"},
        {SDKConfig::STR_APP_NAME_CH, "特斯米尔 (Tesmir!)"},
        {SDKConfig::STR_SPECIAL_FORMATTED_ROAS_GOAL_POINTS, "roas04=0.4"},
        {SDKConfig::STR_ADVERTY_API_KEY_IOS, std::string(86, 'A') + "=="},
        {SDKConfig::STR_ADVERTY_API_KEY_ANDROID, std::string(86, 'A') + "=="},
    };
}

}  // namespace sdk
