/*
 * Reports what a player does in the shops. The public functions only choose the event's name, its
 * item and its extra details; Send adds the level and the side, and follows the event with its
 * mirror in the funnel. Money is read at the moment of the call, so a purchase's own price is
 * included or not depending on whether the caller pays first.
 */
#include "game/meta/shop/shop_analytics.h"

#include <fmt/core.h>

#include "game/core/levels/level_manager.h"
#include "sdk/core/quillox_sdk.h"

namespace game::ShopAnalytics {
namespace {

// Keeps the funnel's item and money a pair when no item is involved, as in "- 420".
constexpr const char* kNoItem = "-";

/// As the HUD shows it, with what the running level has earned.
std::string MoneyOf(bool heaven)
{
    return std::to_string(heaven ? LevelManager::Session().Score : LevelManager::Session().SecondaryScore);
}

void Send(const std::string& event, bool heaven, const std::string& item, const sdk::Parameters& details = {})
{
    const LevelManager::SessionData& session = LevelManager::Session();
    const std::string level = fmt::format("{} {}", session.LevelNumber(), session.LevelTag());
    const int side = heaven ? 1 : 0;

    sdk::Parameters parameters{{"LevelIndex_LevelTag", level}, {"IsHeaven", side}};
    // The details go to the event itself and not to the funnel. Buying item 3 in heaven with 420
    // sends "3 420" in both, and the funnel names the event as "UI_Button_Meta_Buy 1".
    for (const auto& [name, value] : details) {
        parameters.Add(name, value);
    }
    sdk::QuilloxSDK::SendAnalyticEvent(event, parameters);
    sdk::QuilloxSDK::SendAnalyticEvent("UI_Button_Meta_Funnel",
                                       {{"LevelIndex_LevelTag", level},
                                        {"EventName_IsHeaven", fmt::format("{} {}", event, side)},
                                        {"ItemNo_CurrentMoney", item + " " + MoneyOf(heaven)}});
}

}  // namespace

void SendEnter(bool heaven)
{
    Send("UI_Button_Meta_Enter", heaven, kNoItem);
}

void SendBack(bool heaven)
{
    Send("UI_Button_Meta_Back", heaven, kNoItem);
}

void SendBuy(bool heaven, int itemNumber)
{
    const std::string item = std::to_string(itemNumber);
    Send("UI_Button_Meta_Buy", heaven, item, {{"ItemNo_CurrentMoney", item + " " + MoneyOf(heaven)}});
}

void SendRewardedBuy(bool heaven, int itemNumber)
{
    const std::string item = std::to_string(itemNumber);
    Send("UI_Button_Meta_Rewarded_Buy", heaven, item, {{"ItemNo", item}});
}

void SendRewardedChest(bool heaven)
{
    Send("UI_Button_Meta_Rewarded_Chest", heaven, kNoItem, {{"CurrentMoney", MoneyOf(heaven)}});
}

}  // namespace game::ShopAnalytics
