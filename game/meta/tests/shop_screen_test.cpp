/*
 * Drives an open shop by touch and checks its cards, camera, chest and countdown. Tests start with
 * a chosen sum of both moneys, enter a shop, then tap cards or the chest and compare the card
 * digits, the saved money and the analytics events. A purchase also sends the camera flying to the
 * bought item, so several tests depend on when a flight ends. Some tests leave and enter again, or
 * start the game anew, to see what lasts.
 */
#include "engine/motion/animator.h"
#include "engine/ui/canvas.h"
#include "game/meta/shop/peeking_cards.h"
#include "game/meta/shop/shop_meta_camera.h"
#include "game/meta/shop/shop_meta_item_behaviour.h"
#include "game/meta/shop/shop_meta_rewarded_chest_behaviour.h"
#include "game/meta/tests/shop_test_app.h"

namespace game {
namespace {

using namespace engine;
using namespace testing;

class ShopScreen : public ShopTest {
protected:
    static const Camera& View(bool heaven = true) { return Shop(heaven).ShopCamera->Camera(); }

    void TapChest(bool heaven = true)
    {
        // Aims a little above the chest's origin, at its body, and projects that point through the
        // shop's own camera, so the tap still hits after the camera has moved.
        App().Tap(Vec2(View(heaven).WorldToScreen(Shop(heaven).Chest->Node().ToWorld(kUp * 0.6f))));
    }

    /// Buys a card, and waits out any advert that comes with it.
    void Buy(const ShopMetaUICardBehaviour& card)
    {
        TapCard(card);
        // The surface can be touched again only when nothing covers it; Await closes an advert on
        // the way.
        Await([] { return CanTouch("ShopSurface"); });
    }

    void Pinch(float fromGap, float toGap)
    {
        constexpr int kFrames = 240;
        for (int frame = 0; frame <= kFrames; ++frame) {
            const float gap = Lerp(fromGap, toGap, static_cast<float>(frame) / kFrames);
            // The finger's id is also its side of the middle: a gap of 100 puts finger -1 at x =
            // 490 and finger 1 at x = 590.
            for (const int finger : {-1, 1}) {
                (frame == 0 ? TouchFeed::Press : TouchFeed::Move)(finger, {540 + finger * gap / 2, 1200});
            }
            App().Step();
        }
        TouchFeed::CancelAll();
        App().Run(0.2);
    }
};

TEST_F(ShopScreen, BothShopsCanBeBoughtOutToEpicAndStaySo)
{
    // Both moneys start at this sum and end at zero, so the cards of each shop must cost exactly
    // this much together.
    constexpr int kAllPrices = 11000;
    BeginWith(kAllPrices);
    for (const bool heaven : {true, false}) {
        Enter(heaven);
        for (const auto& card : Shop(heaven).Cards) {
            Buy(*card);
            ASSERT_EQ(card->UICardState, UICardState::Rewarded) << card->Node().Name();
            App().Run(1);
            TapCard(*card);
            LeaveAdvert(true);
        }
        App().Run(4);
        for (const auto& item : Shop(heaven).Items) {
            EXPECT_TRUE(item->EpicObject->IsActive() && !item->NormalObject->IsActive()) << item->Node().Name();
        }
        Leave(heaven);
    }
    EXPECT_EQ(Money(), 0);

    // Starts the game again on the saved data: without a sum, BeginWith leaves the money as it
    // was, and all twelve cards must still be epic.
    BeginWith(std::nullopt);
    for (const bool heaven : {true, false}) {
        Enter(heaven);
        EXPECT_EQ(Digits(heaven), "333333333333");
        EXPECT_TRUE(Shop(heaven).Items.back()->EpicObject->IsActive());
        Leave(heaven);
    }
    EXPECT_EQ(Money(), 0);
}

TEST_F(ShopScreen, OnlySavedMoneyBuysAndOnlyAWatchedAdvertMakesEpic)
{
    BeginWith(399);
    FlowTestApp::Puppet().GainScore(1000);
    Enter(true);
    // Card 3 is tapped first, before it is on sale, and nothing comes of it. Card 0 is free, card
    // 1 costs 150, and card 2 is on sale but dearer than what is left.
    for (const int card : {3, 0, 1, 2}) {
        Buy(*Shop(true).Cards[card]);
    }
    EXPECT_EQ(Digits(true), "221100000000");
    EXPECT_EQ(Notice(), "Not enough money!");
    // Heaven's shop takes only the first money: 399 - 150 = 249. The 1000 gained in the unfinished
    // level cannot be spent, though the events below count it: 399 + 1000 = 1399, then 1249 after
    // the purchase.
    EXPECT_EQ(GameDataManager::Score(), 249);
    EXPECT_EQ(GameDataManager::SecondaryScore(), 399);

    for (const bool watch : {false, true}) {
        TapCard(*Shop(true).Cards[1]);
        LeaveAdvert(watch);
        EXPECT_EQ(Digits(true)[1], watch ? '3' : '2');
    }
    EXPECT_THAT(Reported<std::string>("UI_Button_Meta_Buy", "ItemNo_CurrentMoney"),
                ElementsAre("1 1399", "2 1399", "2 1249"));
    // Two adverts were opened, but only the watched one is reported.
    EXPECT_THAT(Reported<std::string>("UI_Button_Meta_Rewarded_Buy", "ItemNo"), ElementsAre("2"));
}

TEST_F(ShopScreen, PurchasesAreShownOneAfterAnotherAndSurviveLeaving)
{
    BeginWith(1000, {.Adverts = AdvertMode::NoFill});
    Enter(true);
    const ShopMetaMinigame& shop = Shop(true);
    // The camera flies to a point 300 above the position that the card's sequence names.
    const auto goalOf = [&shop](int card) { return shop.Cards[card]->AnimationSequence.GoToPosition + kUp * 300.0f; };
    // The buttons are tapped directly because TapCard waits 0.6 seconds afterwards; here the
    // second purchase has to arrive while the first is still being shown, so that it must queue.
    Tap(shop.Cards[0]->MoneyButton->Node());
    Tap(shop.Cards[1]->MoneyButton->Node());
    App().Tap({540, 1200});  // cuts the flight short
    EXPECT_EQ(View().Node().Position(), goalOf(0));
    EXPECT_EQ(shop.Items[0]->State(), ObjectState::Opened);
    EXPECT_EQ(shop.Items[1]->State(), ObjectState::Unlocked);
    ASSERT_TRUE(App().RunUntil([&] { return shop.Items[1]->State() == ObjectState::Opened; }, 2));
    EXPECT_EQ(View().Node().Position(), goalOf(1));

    // Left in mid-flight, the shop neither stalls nor shows anything twice on the next visit.
    App().Run(0.7);
    Tap(shop.Cards[2]->MoneyButton->Node());
    Leave(true);
    Enter(true);
    EXPECT_EQ(shop.Items[2]->State(), ObjectState::Opened);
    TapCard(*shop.Cards[3]);
    EXPECT_EQ(View().Node().Position(), goalOf(3));
}

TEST_F(ShopScreen, AFlightWithNothingToShowChangesNothing)
{
    BeginWith(0);
    Enter(true);
    const ShopMetaMinigame& shop = Shop(true);
    const AnimationSequence& toTheLast = shop.Cards.back()->AnimationSequence;
    // Raises the event without a purchase. The camera must still fly there, the item must stay
    // locked, and the next real purchase must not be held up.
    ShopMetaMinigame::NewSequenceReceived.Raise(toTheLast);
    App().Run(1);
    EXPECT_EQ(View().Node().Position(), toTheLast.GoToPosition + kUp * 300.0f);
    EXPECT_EQ(shop.Items.back()->State(), ObjectState::Locked);

    Tap(shop.Cards[0]->MoneyButton->Node());
    EXPECT_TRUE(App().RunUntil([&] { return shop.Items[0]->State() == ObjectState::Opened; }, 2));
}

TEST_F(ShopScreen, TheCameraPansAndZoomsWithinItsLimits)
{
    BeginWith(0);
    Enter(true);
    const Vec3 start = View().Node().Position();
    for (const float way : {1.0f, -1.0f}) {
        for (int i = 0; i < 5; ++i) {
            // Five drags are more than enough to reach the limit, so the position can be compared
            // exactly: it is a corner of the allowed area, at an unchanged height of 388.
            App().Drag(Vec2(540, 1200) + way * 300, Vec2(540, 1200) - way * 300);
        }
        EXPECT_EQ(View().Node().Position(), way > 0 ? Vec3(200, 388, 150) : Vec3(-300, 388, -300));
    }
    for (const bool spreads : {true, false}) {
        for (int i = 0; i < 4; ++i) {
            Pinch(spreads ? 100 : 1000, spreads ? 1000 : 100);
        }
        EXPECT_NEAR(View().FieldOfView, spreads ? 25 : 60, 0.1f);
    }
    // The last pinch left the view at its widest, 60, and two steps of the wheel take 10 off.
    TouchFeed::TurnWheel(2);
    App().Run(0.2);
    EXPECT_NEAR(View().FieldOfView, 50, 0.1f);

    Leave(true);
    Enter(true);
    EXPECT_EQ(View().Node().Position(), start);
}

TEST_F(ShopScreen, CardsCutByTheEdgeFadeAndComeBackWholeWhenScrolledIn)
{
    BeginWith(0);
    Enter(true);
    const auto& row = Shop(true).Node().FindInChildren<ScrollView>(Search::IncludeInactive);
    ASSERT_TRUE(row);
    const Rect window = row->Node().Get<RectTransform>().ScreenRect();
    const auto check = [&window](const std::string& moment) {
        int peeking = 0;
        for (const auto& card : Shop(true).Cards) {
            const Rect rect = card->Node().Get<RectTransform>().ScreenRect();
            const float share = shop::PeekingCards::ShareInSight(rect, window);
            const float alpha = card->Node().Get<CanvasGroup>().Alpha;
            const float nameAlpha = card->Node().Find("Name")->Get<CanvasGroup>().Alpha;
            SCOPED_TRACE(moment + " " + card->Node().Name());
            // A card wholly in sight must be fully opaque, while one cut by the edge must be
            // fainter, its name more so. Cards out of sight are not checked.
            if (share >= 0.999f) {
                EXPECT_EQ(alpha, 1);
                EXPECT_EQ(nameAlpha, 1);
            } else if (share > 0) {
                ++peeking;
                EXPECT_LT(alpha, 1);
                EXPECT_LT(nameAlpha, 0.5f);
            }
        }
        // Without a cut card in the row the check would pass without testing any fading.
        EXPECT_GT(peeking, 0);
    };
    check("opened");
    App().Drag(Vec2(900, window.Center().y), Vec2(700, window.Center().y));
    App().Run(1);
    check("scrolled");
}

TEST_F(ShopScreen, TheChestPaysOnceAVisitEvenIfTheShopIsLeftAtOnce)
{
    BeginWith(0);
    Enter(false);
    TapChest(false);
    LeaveAdvert(false);
    // A skipped advert pays nothing and leaves the chest ready for another try.
    EXPECT_EQ(Money(), 0);
    TapChest(false);
    LeaveAdvert(true);
    const int first = GameDataManager::SecondaryScore();
    EXPECT_THAT(first, AllOf(Ge(750), Le(1500)));
    // The chest has paid on this visit, so this tap must add nothing.
    TapChest(false);
    App().Run(1);
    Leave(false);
    EXPECT_EQ(Money(), first);

    Enter(false);
    TapChest(false);
    Tap(services::advert_nodes::kCloseButton);
    Shop(false).Chest->Animator->Speed = 0.1f;  // so that the shop closes before the lid opens
    Leave(false);
    App().Run(10);
    // The reward of the second visit arrives although the shop closed before the lid opened.
    EXPECT_THAT(Money() - first, AllOf(Ge(750), Le(1500)));
    EXPECT_THAT(Reported<int>("UI_Button_Meta_Rewarded_Chest", "IsHeaven"), ElementsAre(0, 0));
}

TEST_F(ShopScreen, TheCountdownStartsOverAfterFiveMinutes)
{
    BeginWith(0, {.Adverts = AdvertMode::NoFill});
    Enter(true);
    // A reference to the live text, so each comparison sees the current value.
    const std::string& shown = engine::Ref(Shop(true).Node().Find("Countdown"))->Get<TextRenderer>().Text;
    // Enter has already run for 2 seconds, so about 240.5 of the 300 are gone and 59.5 remain.
    // Another 60 seconds pass the end by half a second, and the new round shows 04:59.
    App().Run(238.5);
    EXPECT_EQ(shown, "00:59");
    App().Run(60);
    EXPECT_EQ(shown, "04:59");
}

TEST_F(ShopScreen, WithoutAdvertsNothingIsPaidAndNobodyIsStuck)
{
    for (const AdvertMode mode : {AdvertMode::NoFill, AdvertMode::FailToShow}) {
        BeginWith(0, {.Adverts = mode});
        // Each kind of failure gets its own shop: no advert to be had in heaven's, one that fails
        // to show in hell's.
        const bool heaven = mode == AdvertMode::NoFill;
        Enter(heaven);
        for (int i = 0; i < 3; ++i) {
            TapChest(heaven);
            App().Run(2);
        }
        for (int i = 0; i < 3; ++i) {
            // The first tap buys the free card and the later ones ask for the advert that would
            // make it epic, so the digit stays at 2.
            TapCard(*Shop(heaven).Cards[0]);
            App().Run(2);
        }
        EXPECT_TRUE(!heaven || Notice() == "No video available!");
        EXPECT_EQ(Digits(heaven), "211000000000");
        Leave(heaven);
        EXPECT_EQ(Money(), 0);
        ExpectLevelBack();
    }
}

}  // namespace
}  // namespace game
