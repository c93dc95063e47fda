/*
 * Tests the HUD through the running app: money counters, feedback banners, the level's title and
 * restart button, transitions and the tutorial hand. The tests drive a puppet mini-game or the UI
 * manager, move time on with Run, and look at what is on show. State carries over from step to
 * step within a test, so the waits add up and their order matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/platform/alert.h"
#include "engine/ui/label.h"
#include "game/core/tests/flow_test_app.h"
#include "game/face/easy_tutorial_handler.h"

namespace game {
namespace {

class Hud : public FlowTest {
protected:
    Hud()
    {
        // Set before Start, so that the first level already follows this order.
        RemoteValues["LevelOrder"] = R"("Aa","AMa")";
        Start();
    }

    static std::string TextOf(const std::string& part, const std::string& label)
    {
        // Looks for the label beneath its part, because both money counters have labels with the
        // same names, such as "Total".
        return engine::Ref(engine::Ref(Shown(part))->Find(label))->Get<engine::Label>().Text;
    }

    /// A stroke across the middle of the screen, from left to right.
    static GenericTutorialBehaviour& AddStroke(LoopTypes loop)
    {
        engine::Node& root = Puppet().Node();
        return AddTutorial(
            root, {{Puppet().MiniGameCamera(), HandActionTypes::Drag, root.AddChild("From", {.Position = {-1, 0, 0}}),
                    root.AddChild("To", {.Position = {1, 0, 0}}), loop, 1}});
    }
};

TEST_F(Hud, TheCounterJumpsAfterItsDelayOrWhenTheNextChangeComes)
{
    // With scaled time at a standstill, the counter can only move on unscaled time.
    engine::Time::SetScale(0);
    Puppet().GainScore(30);
    Run(0.5);
    EXPECT_EQ(TextOf("HeavenMoney", "Gained"), "+30");
    EXPECT_EQ(TextOf("HeavenMoney", "Total"), "0");
    // The second change books the waiting 30 at once and starts a delay of its own. The total
    // still reads 30 after 0.8 seconds and 30 - 50 = -20 after 0.9, so the delay ends between the
    // two, and a total may fall below zero.
    Puppet().GainScore(-50);
    Run(0.8);
    EXPECT_EQ(TextOf("HeavenMoney", "Lost"), "-50");
    EXPECT_EQ(TextOf("HeavenMoney", "Total"), "30");
    Run(0.1);
    EXPECT_EQ(TextOf("HeavenMoney", "Total"), "-20");
    EXPECT_EQ(TextOf("HellMoney", "Total"), "0");
}

TEST_F(Hud, MoneyDroppedByARestartNeverReachesTheCounter)
{
    Puppet().GainSecondaryScore(30);
    TapOn("RestartButton");
    // Longer than the counter's delay, so money that had survived the restart would show by now.
    Run(1);
    EXPECT_EQ(TextOf("HellMoney", "Total"), "0");
}

TEST_F(Hud, ABusyBannerIgnoresItsOwnKindButGivesWayToAnother)
{
    Puppet().GainScore(1, FeedbackType::LargeFeedback);
    Run(0.8);
    ASSERT_TRUE(Shown("HeavenPraise"));
    Puppet().GainScore(1, FeedbackType::LargeFeedback);
    // Still a single rumble: the second praise was dropped, not queued or replayed.
    EXPECT_EQ(Rumbles.size(), 1U);
    Puppet().GainSecondaryScore(-1, FeedbackType::LargeFeedback);
    Run(0.8);
    EXPECT_TRUE(Shown("HellScold") && !Shown("HeavenPraise"));
    Run(1.5);
    EXPECT_FALSE(Shown("HellScold"));
}

TEST_F(Hud, FollowsTheLevelWithItsNumberTitleAndRestartButton)
{
    EXPECT_EQ(TextOf("MiniGameDescriptionOverlay", "Description"), "Swipe And Decide");
    ASSERT_TRUE(FinishLevel());
    EXPECT_EQ(TextOf("GamePanel", "LevelText"), "Level 2");
    EXPECT_FALSE(Shown("RestartButton"));
    ASSERT_TRUE(FinishLevel());
    EXPECT_TRUE(Shown("RestartButton"));
}

TEST_F(Hud, TheTitleOfALevelThatStartsUnderAnAlertOrTheRatingPromptWaitsForItToGo)
{
    UIManager& ui = GameManager::UIManager();
    // Each pair holds what covers the level and what takes that cover away again.
    const std::pair<std::function<void()>, std::function<void()>> covers[] = {
        {[] { engine::Alert::Show({.Title = "Privacy Policy", .Primary = {.Text = "Continue"}}); },
         [this] { TapOn(engine::Alert::kPrimaryName); }},
        {[&ui] { ui.OpenOverlay(OverlayTypes::AndroidRateUsOverlayUI); },
         [&ui] { ui.CloseOverlay(OverlayTypes::AndroidRateUsOverlayUI); }},
    };
    // The title counts as up only when fully opaque and near full size, so one that is fading or
    // still popping in does not pass.
    const auto titleShows = [] {
        const engine::Node& title = *engine::Ref(Shown("MiniGameDescriptionOverlay"))->Find("Description");
        return title.Get<engine::Label>().Tint.a == 1 && title.LocalScale().x > 0.9f;
    };
    for (const auto& [cover, uncover] : covers) {
        TapOn("RestartButton");  // which starts the level and its title again
        Run(0.5);
        cover();
        // Longer than the title's whole stay, which is over within 6 seconds of uncovering. A
        // title that had run on beneath the cover would be gone by the first check.
        Run(8);
        uncover();
        Run(2);
        EXPECT_TRUE(titleShows());
        Run(4);
        EXPECT_FALSE(titleShows());
    }
}

TEST_F(Hud, ATransitionClosesItselfWhileTimeStandsStill)
{
    engine::Time::SetScale(0);
    GameManager::UIManager().ShowTransition(TransitionParticleTypes::CoinParticles);
    Run(0.8);
    ASSERT_TRUE(Shown("CoinsTransition"));
    // A second request while the first is on show does not prolong it: the transition is gone 1.3
    // seconds after the first call.
    GameManager::UIManager().ShowTransition(TransitionParticleTypes::CoinParticles);
    Run(0.5);
    EXPECT_FALSE(Shown("CoinsTransition"));
}

TEST_F(Hud, TheHandRestsAroundEachStrokeAndComesBackAfterACoveringScreen)
{
    const float left = Puppet().MiniGameCamera()->WorldToScreen({-1, 0, 0}).x;
    const float right = Puppet().MiniGameCamera()->WorldToScreen({1, 0, 0}).x;
    GenericTutorialBehaviour& tutorial = AddStroke(LoopTypes::PingPong);
    tutorial.StartTutorial(0);
    // The waits add up, so the hand is looked at after 0.9, 2.2, 3.9 and 5.4 seconds. Being within
    // half a pixel of an end each time shows that it rests there.
    const std::pair<double, float> stops[] = {{0.9, left}, {1.3, right}, {1.7, right}, {1.5, left}};
    for (const auto& [wait, x] : stops) {
        Run(wait);
        EXPECT_NEAR(engine::Ref(Shown("Hand"))->Position().x, x, 0.5);
    }

    const auto coverAndReturn = [] {
        GameManager::MiniGameSystemManager().OnOpenLighttAndShadowSettingsOverridable(Puppet());
        EXPECT_FALSE(Shown("Hand"));
        GameManager::MiniGameSystemManager().OnReturnToMinigame();
    };
    coverAndReturn();
    EXPECT_TRUE(Shown("Hand"));
    // Restarted and covered with no time run in between, the tutorial must not bring the hand back
    // on return.
    tutorial.EndTutorial();
    tutorial.StartTutorial(0);
    coverAndReturn();
    Run(0.1);
    EXPECT_FALSE(Shown("Hand"));
}

TEST_F(Hud, AMiniGameThatIsNotListedGetsNoHand)
{
    // Moves on to the second mini-game in the order, for which even a started tutorial shows no
    // hand.
    ASSERT_TRUE(FinishLevel());
    AddStroke(LoopTypes::Normal).StartTutorial(0);
    Run(0.5);
    EXPECT_FALSE(Shown("Hand"));
}

}  // namespace
}  // namespace game
