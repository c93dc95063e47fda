/*
 * Checks what Settings::Parse makes of a good text, and that its errors name the fault without
 * repeating the file's values.
 */
#include "engine/platform/settings.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

TEST(Settings, KeepOrderAndKindOfValues)
{
    const Settings settings = Settings::Parse(R"({
        "remote_values": {"z": 1, "a": 0.5, "on": true, "list": [1, "x"]},
        "remote_config_url": "http://localhost:8080/", "country_url": "https://example.org/c/", "adverts": "no_fill"})");

    // "z" stays ahead of "a", so the order is that of the file and not alphabetical. The list
    // comes back as compact JSON text.
    const SettingTable values{{"z", std::int64_t{1}}, {"a", 0.5}, {"on", true}, {"list", std::string(R"([1,"x"])")}};
    EXPECT_EQ(settings.RemoteValues, values);
    EXPECT_EQ(settings.RemoteConfigUrl, "http://localhost:8080");
    // The country address keeps its final slash, while the server address above loses it.
    EXPECT_EQ(settings.CountryUrl, "https://example.org/c/");
    EXPECT_EQ(settings.Adverts, AdvertMode::NoFill);
    // A table that is not given stays unset, which differs from an empty one.
    EXPECT_FALSE(Settings::Parse("{}").RemoteValues);
}

TEST(Settings, NameTheFaultWithoutQuotingTheFile)
{
    // Each text comes with a part of the message it must cause; "secret" marks content that must
    // not appear there. The last is also unfinished JSON, but the depth limit has to stop it
    // first.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"sdk_config": {"KEY": "secret)", "not valid JSON"},
        {R"(["secret"])", "JSON object"},
        {R"({"advert": "secret"})", R"(Unknown setting "advert")"},
        {R"({"adverts": "secret"})", "no_fill"},
        {R"({"logging_url": "file:///secret"})", "logging_url"},
        {R"({"advertising_id": 7})", "advertising_id"},
        {R"({"remote_values": {"a": null}})", "remote_values.a"},
        {R"({"remote_values": {"a": 1e999}})", "out of range"},
        {std::string(100'000, '['), "too deeply"},
    };
    for (const auto& faulty : cases) {
        EXPECT_THAT([&] { Settings::Parse(faulty.first); }, testing::ThrowsMessage<std::runtime_error>(AllOf(
                                                                HasSubstr(faulty.second), Not(HasSubstr("secret")))));
    }
}

}  // namespace
}  // namespace engine
