/*
 * Shows the SDK's configuration four keys at a time, each page in a popup of its own. ShowPage
 * builds the text of one page and the buttons to its neighbours, and those buttons call ShowPage
 * again, so that paging replaces one popup by another. Values whose key names look like
 * credentials are replaced by the mask without being read.
 */
#include "tools/console/sdk_commands/config_pages.h"

#include <fmt/core.h>

#include <algorithm>

#include "sdk/core/store/sdk_config.h"
#include "tools/console/popups/in_game_popups.h"

namespace console::Debugging {
namespace {

using sdk::SDKConfig;

constexpr int kKeysPerPage = 4;
/// Small enough for the longest name to stay on one line.
constexpr int kNameSize = 28;
// Rounded up, so a last page that is not full counts too: 9 keys would make (9 + 3) / 4 = 3 pages.
constexpr int kPageCount = (SDKConfig::kKeyCount + kKeysPerPage - 1) / kKeysPerPage;

/// The goal lists are secret too, since their entries name event tokens.
bool IsCredential(std::string_view name)
{
    return name.find("KEY") != name.npos || name.find("TOKEN") != name.npos ||
           (name.starts_with("STR_ADJUST_") && name.ends_with("_ID")) || name.starts_with("STR_SPECIAL_FORMATTED_");
}

std::string TextOfValue(SDKConfig::SDKConfigKeys key)
{
    if (IsCredential(ToString(key))) {
        return kMask;
    }
    const sdk::Value value = SDKConfig::GetConfigSafe(key);
    if (value.Is<engine::Color>()) {
        const auto color = value.As<engine::Color>();
        return fmt::format("r {:.2f}, g {:.2f}, b {:.2f}, a {:.2f}", color.r, color.g, color.b, color.a);
    }
    return value.ToText();
}

std::string TextOfPage(int page)
{
    std::string text;
    // Page 1 runs from index 4 to 7, and the last page stops at the key count. The cast below
    // relies on the keys being numbered from 0 without gaps.
    for (int index = page * kKeysPerPage; index < std::min((page + 1) * kKeysPerPage, SDKConfig::kKeyCount); ++index) {
        const auto key = static_cast<SDKConfig::SDKConfigKeys>(index);
        text += fmt::format("{}<size={}>{} :\n</size>{}", text.empty() ? "" : "\n", kNameSize, ToString(key),
                            TextOfValue(key));
    }
    return text;
}

void ShowPage(int page)
{
    const auto turnTo = [](const char* text, int other) {
        // The click action opens the other page's popup, and ClosesPopup removes this one.
        return InGamePopup::ButtonInfo{.Text = text, .ClickAction = [other] { ShowPage(other); }, .ClosesPopup = true};
    };
    std::vector<InGamePopup::ButtonInfo> buttons;
    if (page + 1 < kPageCount) {
        buttons.push_back(turnTo("Next", page + 1));
    }
    if (page > 0) {
        buttons.push_back(turnTo("Prev", page - 1));
    }
    const auto fit = [](engine::RichLabel& content) { content.Style.ShrinksToFit = content.Style.Wraps = true; };
    InGamePopups::ShowPopup({fmt::format("SDK Configuration[{}/{}]", page + 1, kPageCount)}, {TextOfPage(page), fit},
                            InGamePopup::ButtonInfo{"Close"}, buttons);
}

}  // namespace

void ShowConfigValues()
{
    ShowPage(0);
}

}  // namespace console::Debugging
