/*
 * Gets a scripted player past whatever covers the mini-game. A table pairs a test for each kind of
 * cover with a routine that answers it, and the first entry whose test holds is the topmost. The
 * autoplayer repeats that search every frame and stops an answer as soon as another entry comes
 * first, so a routine resumed after a wait can rely on its cover still being up. An answer makes a
 * single move and is started again while the cover stays; what must be remembered between moves is
 * kept in Temper.
 */
#include "game/testing/interruptions.h"

#include <algorithm>

#include "engine/platform/alert.h"
#include "engine/testing/gestures.h"
#include "engine/ui/button.h"
#include "game/core/game_manager.h"
#include "game/core/levels/level_manager.h"
#include "game/core/saga/saga_map_manager.h"
#include "game/core/ui/ui_manager.h"
#include "game/meta/bubbles/key_bubble.h"
#include "game/meta/keys/chest_room.h"
#include "game/meta/keys/chests.h"
#include "game/meta/keys/rewarded_keys_manager.h"
#include "game/meta/rate_us/android_rate_us.h"
#include "game/meta/screen_takeover.h"
#include "game/meta/shop/shop_meta_manager.h"
#include "game/meta/shop/shop_meta_minigame.h"
#include "game/screens/popups/rewarded_option_popup_ui.h"
#include "services/advert_nodes.h"

namespace game {
namespace {

using engine::Routine;
using engine::gestures::FindShown;
using engine::gestures::TapOn;

/// Long enough for a picture a second to catch every screen.
constexpr float kReadingSeconds = 1;

/// Asked in every frame, so it does not search the whole scene.
bool IsOnTheRoot(std::string_view name)
{
    bool found = false;
    // Looks at direct children of the root and no deeper, so a node of this name further down does
    // not count.
    engine::SceneRoot().ForEachChild([&](const engine::Node& child) { found |= child.Name() == name; });
    return found;
}

bool IsAdvertUp()
{
    return IsOnTheRoot(services::advert_nodes::kInterstitial) || IsOnTheRoot(services::advert_nodes::kRewarded);
}

Routine AcceptAlert(Temper& /*temper*/)
{
    co_await engine::RealSeconds(kReadingSeconds);
    co_await TapOn(FindShown(engine::Alert::kPrimaryName));
}

Routine CloseAdvert(Temper& /*temper*/)
{
    co_await engine::RealSeconds(kReadingSeconds);
    co_await TapOn(FindShown(services::advert_nodes::kCloseButton));
}

bool IsSagaMapUp()
{
    // The instance is tested first, as there may be no map yet.
    return SagaMapManager::Instance && SagaMapManager::Instance->Container->IsActive();
}

Routine LeaveSagaMap(Temper& /*temper*/)
{
    co_await engine::RealSeconds(kReadingSeconds);
    // Instance is read again after the wait, which holds because this routine is resumed only
    // while IsSagaMapUp is true.
    co_await TapOn(SagaMapManager::Instance->TapToContinue->Node());
}

engine::Ref<RewardedOptionPopupVariantUI> SecondChanceOffer()
{
    const UIManager& ui = GameManager::UIManager();
    // The check for an active popup comes first and spares the search below the UI node in
    // ordinary frames. The result is also null when the open popup is of another kind.
    return ui.ActivePopupType() ? ui.Node().FindInChildren<RewardedOptionPopupVariantUI>() : nullptr;
}

bool IsSecondChanceUp()
{
    return static_cast<bool>(SecondChanceOffer());
}

Routine AnswerSecondChance(Temper& temper)
{
    const engine::Ref<RewardedOptionPopupVariantUI> offer = SecondChanceOffer();
    // The offer can be on screen before its buttons take taps, so a tap sent earlier could be
    // lost.
    co_await engine::Until([offer] { return offer->RetryButton->IsInteractable; });
    co_await engine::RealSeconds(kReadingSeconds);

    const int level = LevelManager::Session().CurrentLevelIndex;
    // The exchange stores this level and returns the one before. Aiming to lose in level 3 with -1
    // stored, it returns -1, so the player retries; at the next offer in level 3 it returns 3, so
    // the player declines and the level can end. When aiming to win, the exchange is skipped and
    // the offer declined.
    const bool retries = temper.Aim == Goal::Lose && std::exchange(temper.SecondChanceLevel, level) != level;
    engine::Node& answer = (retries ? offer->RetryButton : offer->NoThanksButton)->Node();
    co_await TapOn(answer);
}

bool IsRateUsUp()
{
    return GameManager::UIManager().IsOverlayOpen(OverlayTypes::AndroidRateUsOverlayUI);
}

Routine DeclineToRate(Temper& /*temper*/)
{
    const auto prompt = GameManager::UIManager().GetOverlayUI<AndroidRateUs>(OverlayTypes::AndroidRateUsOverlayUI);
    co_await engine::RealSeconds(kReadingSeconds);
    co_await TapOn(prompt->NoThanksButton->Node());
}

bool IsChestRoomUp()
{
    const auto room = GameManager::RewardedKeysManager().ChestOpeningMetaMiniGameManager();
    // The room may exist without being in play, so both are asked.
    return room && room->IsRunning();
}

Routine OpenChests(Temper& /*temper*/)
{
    const auto room = GameManager::RewardedKeysManager().ChestOpeningMetaMiniGameManager();
    co_await engine::RealSeconds(kReadingSeconds);
    // Searched anew for every move, since each tap may have opened a chest.
    const auto chests = room->Node().FindAllInChildren<ChestBehaviour>();
    const auto closed = std::ranges::find_if(chests, [](auto chest) { return !chest->IsOpened(); });
    engine::Node& decline = room->NoThanksButton->Node();
    // One chest is tapped per move, the first still closed. An active decline button takes
    // precedence even while closed chests remain, and it is also the target once none is left.
    engine::Node& target = decline.IsActive() || closed == chests.end() ? decline : (*closed)->Node();
    co_await TapOn(target);
}

/// A level has begun behind these, but they catch every touch until they are gone.
bool IsCurtainDown()
{
    return GameManager::UIManager().ActivePopupType() || IsOnTheRoot("LoadingScreen");
}

Routine Wait(Temper& /*temper*/)
{
    // There is nothing to tap here, so it lets a frame pass and the table is asked again.
    co_await engine::NextFrame();
}

engine::Node& KeyBubble()
{
    return GameManager::UIManager()
        .GetOverlayUI<Floating3DRewardedKeyBubbleOverlayUI>(OverlayTypes::Floating3DRewardedKeyOverlayUI)
        ->Node();
}

/// The key bubble would swallow a touch that was meant for the mini-game, so it is popped as soon as it can be.
bool IsKeyBubbleInReach()
{
    // The overlay must be open before KeyBubble is called, because that dereferences it. The order
    // of the two conditions matters.
    return GameManager::UIManager().IsOverlayOpen(OverlayTypes::Floating3DRewardedKeyOverlayUI) &&
           engine::gestures::AimAt(KeyBubble());
}

Routine PopKeyBubble(Temper& /*temper*/)
{
    co_await engine::NextFrame();  // a finger that was down on the mini-game lifts first
    co_await TapOn(KeyBubble());
}

bool IsShopUp()
{
    return ScreenTakeover::IsHeldBy(GameManager::ShopMetaManager());
}

Routine LeaveShop(Temper& /*temper*/)
{
    co_await engine::RealSeconds(kReadingSeconds);
    // One of two shops can be open, each with a back button of its own name, so the active one
    // decides which to look for.
    const bool heaven = GameManager::ShopMetaManager().Shop(true).Node().IsActive();
    co_await TapOn(FindShown(heaven ? "HeavenShopBackButton" : "HellShopBackButton"));
}

/// The topmost first.
constexpr Interruption kInterruptions[] = {
    {engine::Alert::IsShowing, AcceptAlert},
    {IsAdvertUp, CloseAdvert},
    {IsRateUsUp, DeclineToRate},
    {IsSecondChanceUp, AnswerSecondChance},
    {IsSagaMapUp, LeaveSagaMap},
    {IsChestRoomUp, OpenChests},
    {IsCurtainDown, Wait},
    {IsShopUp, LeaveShop},
    {IsKeyBubbleInReach, PopKeyBubble},
};

}  // namespace

const Interruption* TopmostInterruption()
{
    // The second chance is a popup as well, so its entry has to stay ahead of IsCurtainDown, or
    // the player would wait for ever instead of answering. The pointer leads into a static table,
    // which lets the autoplayer compare addresses to notice a change.
    const auto* found = std::ranges::find_if(kInterruptions, [](const Interruption& each) { return each.IsUp(); });
    return found != std::end(kInterruptions) ? found : nullptr;
}

}  // namespace game
