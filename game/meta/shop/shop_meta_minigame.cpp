/*
 * Runs one shop's visit and shows its purchases one at a time. A purchase is saved and queued,
 * then NewSequenceReceived sends the camera off, SequenceCompleted starts the item's evolution,
 * and EvolveAnimComplete takes the card off the queue and raises the next sequence. The front card
 * stays queued until its evolution ends, so a queue that isn't empty means a show is under way.
 * Open and Close must pair up, since one adds the listeners that the other removes.
 */
#include "game/meta/shop/shop_meta_minigame.h"

#include <algorithm>

#include "game/core/data/game_data_manager.h"
#include "game/face/vibration_manager.h"
#include "game/meta/shop/shop_analytics.h"
#include "game/meta/shop/shop_canvas.h"
#include "game/meta/shop/shop_meta_camera.h"
#include "game/meta/shop/shop_meta_item_behaviour.h"
#include "game/meta/shop/shop_meta_rewarded_chest_behaviour.h"
#include "game/meta/shop/shop_meta_ui_card_behaviour.h"

namespace game {
namespace {

constexpr float kEvolutionHapticIntensity = 0.5f;
constexpr float kEvolutionHapticSeconds = 0.5f;

}  // namespace

void ShopMetaMinigame::Open(const std::vector<UICardState>& cardStates)
{
    Node().SetActive(true);
    // A card left over from an interrupted visit would make the first new purchase the second in
    // the queue, and its flight would never be asked for.
    _sequencedUICards.clear();
    Chest->Initialize(IsHeaven() ? GameDataManager::HeavenShopOpenedBefore() : GameDataManager::HellShopOpenedBefore(),
                      *this);
    Canvas->Initialize();
    ShopCamera->Initialize();
    ShopCamera->SequenceCompleted.Add(this, &ShopMetaMinigame::OnSequenceCompleted);
    for (std::size_t i = 0; i < Cards.size(); ++i) {
        ShopMetaUICardBehaviour& card = *Cards[i];
        // With five cards and three saved states, cards 3 and 4 start locked. There must be an
        // item for each card, as at() throws otherwise.
        card.Initialize(*this, i < cardStates.size() ? cardStates[i] : UICardState::Locked, *Items.at(i));
        // Has to follow the card's Initialize, which is what sets CorrespondingItem.
        card.CorrespondingItem->Initialize(card.UICardState);
        card.UICardBought.Add(this, &ShopMetaMinigame::OnUICardBought);
    }
}

void ShopMetaMinigame::StopTakingTouches() const
{
    Canvas->SetTakesTouches(false);
}

void ShopMetaMinigame::Close()
{
    ShopCamera->Close();
    ShopCamera->SequenceCompleted.RemoveAll(this);
    for (const auto& card : Cards) {
        card->Close();
        card->UICardBought.RemoveAll(this);
        // Closing in mid-evolution leaves this listener behind, as it is otherwise removed only
        // when the evolution ends.
        card->CorrespondingItem->EvolveAnimComplete.RemoveAll(this);
    }
    Chest->Close();
    Node().SetActive(false);
    VibrationManager::StopAllHaptics();
}

bool ShopMetaMinigame::CheckPrerequsities(const std::vector<Prerequisite>& prerequisites) const
{
    // An empty list gives false, so a card without prerequisites stays locked unless its saved
    // state says otherwise. With "three of Tier1" and "one of Tier2", a single Tier2 item is
    // enough.
    return std::ranges::any_of(prerequisites, [this](const Prerequisite& each) {
        return each.PrerequisiteType == PrerequisiteType::TierCount && BoughtCount(each.TierType) >= each.Count;
    });
}

void ShopMetaMinigame::SendRWWatchedEvent(const ShopMetaUICardBehaviour& card) const
{
    ShopAnalytics::SendRewardedBuy(IsHeaven(), ItemNumberOf(card));
}

void ShopMetaMinigame::SendChestRWWatchedEvent() const
{
    ShopAnalytics::SendRewardedChest(IsHeaven());
}

void ShopMetaMinigame::OnUICardBought(ShopMetaUICardBehaviour& card, bool primary, int price)
{
    // The card changed its state before raising the event, so it already counts towards the
    // prerequisites of the others, and its new state is saved along with theirs.
    UnlockAndSaveCards();
    ShopAnalytics::SendBuy(IsHeaven(), ItemNumberOf(card));
    if (price == 0) {
        ShopCamera->ReleaseAllFingers();
    }
    ShopBoughtItem.Raise(primary, price);
    card.UpdateCard();
    _sequencedUICards.emplace_back(card);
    // If A is bought and then B while A is still being shown, B makes the size 2 and waits for
    // OnObjectEvolutionComplete to raise its sequence.
    if (_sequencedUICards.size() == 1) {
        NewSequenceReceived.Raise(card.AnimationSequence);
    }
}

void ShopMetaMinigame::UnlockAndSaveCards() const
{
    std::vector<UICardState> states;
    for (const auto& card : Cards) {
        // An unlocked card doesn't count as bought, so unlocking one can't affect the next, and
        // the order of the cards doesn't matter.
        card->CheckPrerequisites();
        states.push_back(card->UICardState);
    }
    GameDataManager::UpdateUICards(IsHeaven(), std::move(states));
}

void ShopMetaMinigame::OnSequenceCompleted()
{
    if (_sequencedUICards.empty()) {
        return;
    }
    const ShopMetaUICardBehaviour& card = *_sequencedUICards.front();
    // Listens to the item on show alone, and before its change begins, so an end reported at once
    // is still heard. The state is read now, not when the card was bought.
    card.CorrespondingItem->EvolveAnimComplete.Add(this, &ShopMetaMinigame::OnObjectEvolutionComplete);
    card.CorrespondingItem->UpdateObject(card.UICardState);
    VibrationManager::ContinuousHaptic(kEvolutionHapticIntensity, 0, kEvolutionHapticSeconds);
}

void ShopMetaMinigame::OnObjectEvolutionComplete()
{
    // The listener goes while the front still names this item; left in place, it would run twice
    // when the item's next step is shown.
    _sequencedUICards.front()->CorrespondingItem->EvolveAnimComplete.RemoveAll(this);
    _sequencedUICards.pop_front();
    if (!_sequencedUICards.empty()) {
        NewSequenceReceived.Raise(_sequencedUICards.front()->AnimationSequence);
    }
}

int ShopMetaMinigame::BoughtCount(Tier tier) const
{
    return static_cast<int>(std::ranges::count_if(
        Cards, [tier](const auto& card) { return card->IsBought() && card->CorrespondingItem->Tier == tier; }));
}

int ShopMetaMinigame::ItemNumberOf(const ShopMetaUICardBehaviour& card) const
{
    // Finds the card by its address, not by its contents, and counts from 1: the first card is
    // item 1.
    const auto found = std::ranges::find_if(Cards, [&card](const auto& each) { return each.Get() == &card; });
    return static_cast<int>(found - Cards.begin()) + 1;
}

}  // namespace game
