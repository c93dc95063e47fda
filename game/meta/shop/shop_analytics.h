#pragma once

/// What the shops report. Each event is followed by its mirror in the funnel; an item's number counts from 1.
namespace game::ShopAnalytics {

void SendEnter(bool heaven);
void SendBack(bool heaven);
void SendBuy(bool heaven, int itemNumber);
void SendRewardedBuy(bool heaven, int itemNumber);
void SendRewardedChest(bool heaven);

}  // namespace game::ShopAnalytics
