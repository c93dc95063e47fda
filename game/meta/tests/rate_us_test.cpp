/*
 * Plays levels one after another and checks when the prompt to rate the game comes up, what it
 * holds back and when it stops coming. Settings choose the first level that it follows and the
 * period after that. Play finishes levels, answers each prompt and returns the level numbers,
 * which the tests compare with the expected schedule.
 */
#include <gmock/gmock.h>

#include "game/core/config/game_config.h"
#include "game/core/tests/flow_test_app.h"
#include "game/meta/rate_us/android_rate_us.h"
#include "sdk/core/store/user_data.h"

namespace game {
namespace {

using testing::ElementsAre;

class RateUs : public FlowTest {
protected:
    RateUs()
    {
        // Shops and the saga map would come up between levels and get in the way of the taps, so
        // they stay off unless a test turns them on.
        RemoteValues["ShowHeavenShopMetaAfterLevel"] = 0;
        RemoteValues["ShowHellShopMetaAfterLevel"] = 0;
        RemoteValues["CanShowSagaMap"] = false;
    }

    /// Plays this many levels, winning every other, and answers the numbers of those that the prompt followed.
    std::vector<int> Play(int levels, const std::string& answer = "NoThanksButton")
    {
        std::vector<int> prompted;
        for (int played = 0; played < levels; ++played) {
            const int number = LevelManager::Session().LevelNumber();
            EXPECT_TRUE(FinishLevel(played % 2 == 0));
            if (Shown("RateUsOverlay") != nullptr) {
                prompted.push_back(number);
                TapOn(answer);
                // Taps again while the prompt may still be closing: a double tap must count as one
                // answer, as the single rating request below shows.
                TapOn(answer);
                Run(0.5);
                EXPECT_EQ(Shown("RateUsOverlay"), nullptr);
            }
        }
        return prompted;
    }
};

TEST_F(RateUs, ItFollowsTheFifthLevelAndEveryEighthUntilThePlayerRates)
{
    Start();
    int requests = 0;
    sdk::QuilloxSDK::AddListener("AppRating_OnRateEvent", {&engine::SceneRoot(), [&requests] { ++requests; }});
    EXPECT_THAT(Play(13), ElementsAre(5, 13));
    EXPECT_EQ(requests, 0);
    // These are levels 14 to 30. The prompt follows 21, which is 13 + 8, and the player rates, so
    // level 29 passes without one.
    EXPECT_THAT(Play(17, "RateButton"), ElementsAre(21));
    EXPECT_EQ(requests, 1);
}

TEST_F(RateUs, TheAdvertBetweenLevelsWaitsUntilThePromptIsAnswered)
{
    RemoteValues["ShowRateUsAfterLevel"] = 1;
    Start();
    Run(1);
    const int before = Interstitials;
    Puppet().FinishMiniGame(true);
    ASSERT_TRUE(AwaitLevel(2));
    ASSERT_NE(Shown("RateUsOverlay"), nullptr);
    Run(3);
    EXPECT_EQ(Interstitials, before) << "under the prompt";
    TapOn("NoThanksButton");
    Run(1.5);
    EXPECT_EQ(Shown("RateUsOverlay"), nullptr);
    EXPECT_EQ(Interstitials, before + 1);
}

TEST_F(RateUs, ItGivesUpAfterItsLastShowing)
{
    RemoteValues["RateUsShowInEachXCall"] = 1;
    Start();
    GameManager::UIManager().GetOverlayUI<AndroidRateUs>(OverlayTypes::AndroidRateUsOverlayUI)->MaxShowCount = 3;
    // Levels 8 and 9 are played to show that the third prompt was the last. The saved number is
    // then 2, not 3.
    EXPECT_THAT(Play(9), ElementsAre(5, 6, 7));
    EXPECT_EQ(sdk::UserData::Load("__RATEUSANDROID__", 0), 2);
}

TEST_F(RateUs, APeriodOfNothingMeansOnce)
{
    Start();
    GameConfig::Table().RateUsShowInEachXCall = 0;
    EXPECT_THAT(Play(7), ElementsAre(5));
}

TEST_F(RateUs, ItCanBeDismissedOverTheSagaMapWhichStopsTime)
{
    RemoteValues["CanShowSagaMap"] = true;
    RemoteValues["ShowRateUsAfterLevel"] = 4;
    Start();
    Play(3);
    Puppet().FinishMiniGame(true);
    Run(6);
    ASSERT_EQ(engine::Time::Scale(), 0);
    // Time stands still here, so the prompt must be able to close without scaled time before the
    // map below it can be tapped.
    TapOn("NoThanksButton");
    Run(0.5);
    TapOn("TapToContinue");
    EXPECT_TRUE(AwaitLevel(5));
}

}  // namespace
}  // namespace game
