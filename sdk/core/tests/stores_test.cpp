/*
 * Checks the configuration table with its overrides and its pair format, and the life of global
 * data entries from creation to deletion. Overrides come from the engine's settings and win over
 * the compiled values, key by key. Entries are followed through a listener that notes state and
 * value at each change.
 */
#include <gtest/gtest.h>

#include "engine/core/color.h"
#include "engine/testing/test_app.h"
#include "sdk/core/store/global_data.h"
#include "sdk/core/store/sdk_config.h"

namespace sdk {
namespace {

TEST(SDKConfig, TheSettingsOverrideTheCompiledTableWithEachKeysType)
{
    const engine::TestApp app;
    engine::Settings::Current() = engine::Settings::Parse(R"({"sdk_config": {
        "INT_INTERSTITIAL_SHOW_GAP": 5, "STR_ADVERTY_API_KEY_ANDROID": "real", "BOOL_SHOW_BANNER_AUTOMATICALLY": false,
        "ARRAY_INT_AD_REQUEST_GAPS": [3, 9], "COLOR_BANNER_BACKGROUND_COLOR": [0, 0, 0, 1]}})");

    EXPECT_EQ(SDKConfig::GetConfig<int>(SDKConfig::INT_INTERSTITIAL_SHOW_GAP), 5);
    // Has no override above, so the compiled value still shows through.
    EXPECT_EQ(SDKConfig::GetConfig<int>(SDKConfig::INT_INTERSTITIAL_SHOW_GAP_AFTER_REWARDED), 30);
    EXPECT_EQ(SDKConfig::GetConfig<std::string>(SDKConfig::STR_ADVERTY_API_KEY_ANDROID), "real");
    EXPECT_EQ(SDKConfig::GetConfig<std::vector<int>>(SDKConfig::ARRAY_INT_AD_REQUEST_GAPS), (std::vector{3, 9}));
    EXPECT_EQ(SDKConfig::GetConfig<engine::Color>(SDKConfig::COLOR_BANNER_BACKGROUND_COLOR), engine::kBlack);
    // The fallback is true, so a false result proves that the override was read. GetConfig has no
    // fallback, and throws for a key without a value.
    EXPECT_FALSE(SDKConfig::GetConfigSafe(SDKConfig::BOOL_SHOW_BANNER_AUTOMATICALLY, true));
    EXPECT_TRUE(SDKConfig::GetConfigSafe(SDKConfig::BOOL_RESET_INTERSTITIAL_GAP_AFTER_REWARDED, true));
    EXPECT_THROW(SDKConfig::GetConfig(SDKConfig::STR_BANNER_CUSTOM_POSITION), KeyNotFoundError);
}

TEST(SDKConfig, ABadOverrideIsRefusedByNameWithoutShowingItsValue)
{
    // Each row is parsed alone: an unknown key, text for a number, a number too large, text for a
    // list, text for a colour, and a bool for a text. 1 << 40 is 1,099,511,627,776, while a 32-bit
    // int ends at 2,147,483,647.
    const engine::SettingTable overrides{
        {"STR_UNKNOWN", std::string("secret")},
        {"INT_INTERSTITIAL_SHOW_GAP", std::string("secret")},
        {"INT_INTERSTITIAL_SHOW_GAP", std::int64_t{1} << 40},
        {"ARRAY_INT_AD_REQUEST_GAPS", std::string("secret")},
        {"COLOR_BANNER_BACKGROUND_COLOR", std::string("[1, 1]")},
        {"STR_ADJUST_APP_TOKEN", true},
    };
    for (const auto& entry : overrides) {
        try {
            SDKConfig::ParseOverrides({entry});
            // Reached only if the bad entry was accepted.
            ADD_FAILURE() << entry.first;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(entry.first), std::string::npos);
            // The message must name the key, but never repeat the value, which may be a secret.
            EXPECT_EQ(std::string(error.what()).find("secret"), std::string::npos);
        }
    }
}

TEST(SDKConfig, TheSpecialFormatIsAListOfPairs)
{
    const engine::TestApp app;
    const auto read = [](const char* text) {
        SDKConfig::SetConfig(SDKConfig::STR_BANNER_CUSTOM_POSITION, text);
        return SDKConfig::GetSpecialFormattedConfigSafe(SDKConfig::STR_BANNER_CUSTOM_POSITION, {{"by", "default"}});
    };
    // An ampersand separates pairs and the first equals sign separates key from value. The =x
    // after b is dropped, and the gap between the two ampersands gives an empty pair. Blank text
    // yields the default, but a piece without an equals sign, such as c, throws.
    EXPECT_EQ(read("a=b=x&&c=d"), (SDKConfig::Pairs{{"a", "b"}, {"", ""}, {"c", "d"}}));
    EXPECT_EQ(read(" \t"), (SDKConfig::Pairs{{"by", "default"}}));
    EXPECT_THROW(read("a=b&c"), FormatError);
}

TEST(GlobalData, AnEntryIsCreatedUpdatedAndDeletedForGood)
{
    using enum GlobalData::GlobalDataState;
    const engine::TestApp app;
    std::vector<std::pair<GlobalData::GlobalDataState, int>> seen;
    const auto watch = [&seen](GlobalData::GlobalDataObject& entry) {
        seen.emplace_back(entry.CurrentState(), entry.GetData<int>());
    };
    // The entry can be fetched and listened to before it has a value. Holding on to it also lets
    // the test use it after the deletion.
    const auto kept = GlobalData::Get("Level");
    kept->SetListener({AppOwner(), watch});

    GlobalData::Set("Level", 1);
    GlobalData::Set("Level", 2);
    GlobalData::Delete("Level");
    // A deleted entry stays dead: setting it neither tells the listener nor brings the name back.
    // A later Set under the same name creates a new entry, which the old listener does not hear.
    kept->Set(3);
    EXPECT_FALSE(GlobalData::Contains("Level"));
    EXPECT_THROW(GlobalData::Delete("Level"), KeyNotFoundError);
    EXPECT_THROW(kept->GetData<int>(), NullReferenceError);
    EXPECT_EQ(GlobalData::Set("Level", 4)->CurrentState(), Created);
    // The listener can still read the last value, 2, while it is told of the deletion.
    EXPECT_EQ(seen, (decltype(seen){{Created, 1}, {Updated, 2}, {Deleted, 2}}));
}

}  // namespace
}  // namespace sdk
