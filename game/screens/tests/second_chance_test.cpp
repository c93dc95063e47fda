/*
 * Tests what a player gets after losing: another try in return for a rewarded advert, or giving
 * up. The fixture puts an offer on a puppet mini-game and opens it; the tests then tap buttons,
 * send the advert's result event themselves and let time run. _loser is the probe: unfinished
 * means nothing is decided yet, finished means the level is lost, and an empty reference means a
 * restart has replaced the mini-game.
 */
#include "game/face/second_chance.h"

#include <gmock/gmock.h>

#include "game/core/tests/flow_test_app.h"

namespace game {
namespace {

class SecondChanceOffer : public FlowTest {
protected:
    void Lose(SecondChanceTerms terms = {.Placement = "Mine"})
    {
        Start();
        _loser = Puppet();
        AddSecondChance(*_loser, std::move(terms));
        _loser->OpenRewardedPopup();
        // Tests tap straight after this, so it waits past the opening: a tap at 0.3 seconds is
        // expected to answer nothing.
        Run(0.6);
    }

    static void EndAdvert(const std::string& placement, bool isRewarded)
    {
        sdk::QuilloxSDK::SendSDKEvent(sdk::QuilloxEvent::Advertisement::RewardHandling::ON_REWARDED_RESULTED,
                                      sdk::RewardedResult{placement, isRewarded});
    }

    engine::Ref<PuppetMiniGame> _loser;
};

TEST_F(SecondChanceOffer, AWatchedAdvertRestartsTheLevelAndOnlyItsOwnCounts)
{
    Lose();
    TapOn("RetryButton");
    EXPECT_THAT(RewardedAds, testing::ElementsAre("Mine"));
    EXPECT_FALSE(Shown("HeavenRewardedOptionPopup"));
    EndAdvert("Another", false);
    EXPECT_FALSE(_loser->IsFinished());
    EndAdvert("Mine", true);
    EXPECT_FALSE(_loser);
    EXPECT_EQ(LevelManager::Session().LevelNumber(), 1);
}

TEST_F(SecondChanceOffer, ASkippedAdvertLosesTheLevel)
{
    RemoteValues["LevelOrder"] = "Fa";
    Lose();
    EXPECT_TRUE(Shown("HellRewardedOptionPopup"));
    TapOn("RetryButton");
    EndAdvert("Mine", false);
    EXPECT_EQ(EventsNamed("GD_LevelComplete").at(0).At("Success").ToText(), "0");
    Run(1);
    EXPECT_FALSE(Shown("HellTransition"));
    EXPECT_TRUE(AwaitLevel(2));
}

TEST_F(SecondChanceOffer, NoThanksGivesUpAfterTheMiniGamesOwnDelay)
{
    Lose({.Placement = "Mine", .NoThanksDelay = 1});
    TapOn("NoThanksButton");
    // 0.9 seconds stops just short of the delay of 1, and the next 0.2 goes on to 1.1, so the two
    // checks bracket the moment of giving up.
    Run(0.9);
    EXPECT_FALSE(_loser->IsFinished());
    Run(0.2);
    EXPECT_TRUE(_loser->IsFinished());
}

TEST_F(SecondChanceOffer, WithoutAnAdvertItStaysOpenUntilTheCountdownEnds)
{
    IsRewardedAdReady = false;
    Lose();
    TapOn("RetryButton");
    TapOn("RetryButton");
    TapOn("RestartButton");
    EXPECT_EQ(EventsNamed("UI_Button_SecondChance").size(), 1U);
    EXPECT_TRUE(RewardedAds.empty());
    // Stops the test here on failure, because the wait below dereferences _loser, which a restart
    // would have emptied.
    ASSERT_TRUE(_loser && Shown("RetryButton"));
    EXPECT_TRUE(RunUntil([this] { return _loser->IsFinished(); }));
    EXPECT_FALSE(Shown("RetryButton"));
}

TEST_F(SecondChanceOffer, TheNoticeThatNoAdvertIsReadyLeavesTheCountdownInSight)
{
    IsRewardedAdReady = false;
    Lose();
    TapOn("RetryButton");
    const auto rectOf = [](const std::string& name) {
        return engine::Ref(Shown(name))->Get<engine::RectTransform>().ScreenRect();
    };
    const engine::Rect countdown = rectOf("Track");
    // Six samples 0.3 seconds apart follow the notice for 1.8 seconds, while the countdown is
    // measured once beforehand. Touching edges still pass.
    for (int moment = 0; moment < 6; ++moment) {
        Run(0.3);
        const engine::Rect notice = rectOf("Notice");
        EXPECT_TRUE(notice.Min.y >= countdown.Max.y || notice.Max.y <= countdown.Min.y) << "at " << moment;
    }
}

TEST_F(SecondChanceOffer, ATapStillUnderWayAsItOpensAnswersNothing)
{
    Start();
    Puppet().OpenRewardedPopup();
    Run(0.3);
    TapOn("NoThanksButton");
    EXPECT_TRUE(Shown("NoThanksButton"));
}

}  // namespace
}  // namespace game
