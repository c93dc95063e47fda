/*
 * Gives the shop tests their common steps: start with chosen savings, enter a shop, tap a card,
 * leave, and read the state. BeginWith comes first, as the other helpers need a running game.
 * Enter and Leave wait through Await, which steps the game and closes adverts, so a test goes on
 * only when the shop is really open or shut. An ASSERT that fails in a helper ends only that
 * helper, not the test that called it.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/ui/scroll_view.h"
#include "game/meta/shop/shop_meta_manager.h"
#include "game/meta/shop/shop_meta_minigame.h"
#include "game/meta/shop/shop_meta_ui_card_behaviour.h"
#include "game/meta/tests/keys_test_app.h"

namespace game {

/// The whole game on puppet levels, for a player who has seen both shops before.
class ShopTest : public KeyLevelTest {
protected:
    /// Without a sum of each money it goes on with what was saved.
    void BeginWith(std::optional<int> money, GameSetup setup = {}, int keys = 0)
    {
        setup.RemoteValues.emplace_back("ShowHeavenShopMetaAfterLevel", "1");
        setup.RemoteValues.emplace_back("ShowHellShopMetaAfterLevel", "1");
        // Replaces any BeforeScene in the setup; a test that needs its own calls Begin instead.
        setup.BeforeScene = [money] {
            GameDataManager::HeavenShopOpened();
            GameDataManager::HellShopOpened();
            if (money) {
                sdk::UserData::Save(GameData::SCOREKEY, *money);
                sdk::UserData::Save(GameData::SECONDARYSCOREKEY, *money);
            }
        };
        // The number of keys is passed on every time, so saved keys are overwritten even when the
        // money is kept.
        Begin(keys, std::move(setup));
    }

    static ShopMetaMinigame& Shop(bool heaven) { return GameManager::ShopMetaManager().Shop(heaven); }
    static bool IsOpen(bool heaven) { return Shop(heaven).Node().IsActive(); }

    /// Runs until the condition holds, closing any advert that gets in the way.
    bool Await(const std::function<bool()>& condition)
    {
        // Gives up after 1200 frames and answers false instead of throwing. The condition is asked
        // once more at the end, so it must bear being called twice in one frame.
        for (int frames = 0; frames < 1200 && !condition(); ++frames) {
            if (CanTouch(services::advert_nodes::kCloseButton)) {
                Tap(services::advert_nodes::kCloseButton);
            }
            App().Step();
        }
        return condition();
    }

    void Enter(bool heaven)
    {
        const char* button = heaven ? "HeavenShopButton" : "HellShopButton";
        ASSERT_TRUE(Await([button] { return CanTouch(button); }));
        Tap(button);
        ASSERT_TRUE(Await([heaven] { return IsOpen(heaven); }));
        App().Run(2);
    }

    void Leave(bool heaven)
    {
        Tap(heaven ? "HeavenShopBackButton" : "HellShopBackButton");
        ASSERT_TRUE(Await([heaven] { return !IsOpen(heaven); }));
    }

    /// Drags the row until the card is in the middle, and taps it.
    void TapCard(const ShopMetaUICardBehaviour& card)
    {
        const auto place = [&card] { return engine::Vec2(card.Node().Position()); };
        // Anywhere from x = 120 to 960 is near enough. If the row follows the finger, a card at
        // 1400 takes three drags of 200: 1200, 1000, 800. The position is read anew each time
        // because the card moves with the row.
        for (int drags = 0; drags < 20 && std::abs(place().x - 540) > 420; ++drags) {
            App().Drag({540, place().y}, {place().x > 540 ? 340 : 740, place().y}, 1);
            App().Run(1);
        }
        App().Tap(place());
        App().Run(0.6);
    }

    static std::string Digits(bool heaven)
    {
        std::string digits;
        for (const auto& card : Shop(heaven).Cards) {
            // One character for each card, in order, so a test can index the string by card: 2 is
            // bought, 3 is epic.
            digits += std::to_string(static_cast<int>(card->UICardState));
        }
        return digits;
    }

    static std::string Notice() { return GameManager::UIManager().FeedbackText->Text; }

    static void ExpectLevelBack()
    {
        EXPECT_EQ(engine::Time::Scale(), 1);
        EXPECT_TRUE(FlowTestApp::Puppet().MiniGameCamera()->IsRunning());
        EXPECT_FALSE(engine::Input::IsMultiTouchEnabled());
    }
};

}  // namespace game
