/*
 * Tests the popup that fills a reward bar after a level and offers an item once the bar is full.
 * The fixture listens to the popup's three events and records what they report, while the tests
 * open the popup with a chosen saved fraction, tap its buttons and answer its adverts. The records
 * build up over a whole test, so the lists expected at the end cover every opening in it.
 */
#include <gmock/gmock.h>

#include "engine/ui/label.h"
#include "game/core/config/game_config.h"
#include "game/core/data/game_data_manager.h"
#include "game/core/tests/flow_test_app.h"
#include "game/screens/reward_progress/level_complete_popup_ui.h"

namespace game {
namespace {

using testing::ElementsAre;
using Popup = LevelCompletePopupUI;

class RewardProgress : public FlowTest {
protected:
    RewardProgress()
    {
        Start();
        engine::Node* owner = &engine::SceneRoot();
        Popup::RewardFillPercentageChanged.Add(owner, [this](float fraction) { Fractions.push_back(fraction); });
        Popup::RewardedObjectClaimed.Add(owner, [this](std::optional<SlotItem> item) { Claimed.push_back(item); });
        Popup::RewardedObjectNotClaimed.Add(owner, [this] { ++Declined; });
    }

    /// Opens the popup, and waits until it has counted the level.
    void Open(float savedFraction, int required = 4, double seconds = 1.6)
    {
        // Both values must be in place before the popup opens, as it counts the level from them:
        // 0.25 saved with 4 levels required becomes 0.25 + 1/4, shown as 50%.
        GameConfig::Table().FirstRequiredLevelCompleteAmountToGetReward = required;
        GameDataManager::Character().SetGainedPercentage(savedFraction);
        GameManager::UIManager().ChangeToPopup(PopupTypes::LevelCompletePopup, true);
        Run(seconds);
    }

    void TapAndWait(const std::string& button)
    {
        TapOn(button);
        Run(1.6);
    }

    void EndAdvert(bool watched)
    {
        // Answers the advert asked for last, so one must have been requested before; back() on an
        // empty vector is undefined.
        sdk::QuilloxSDK::SendSDKEvent(sdk::QuilloxEvent::Advertisement::RewardHandling::ON_REWARDED_RESULTED,
                                      sdk::RewardedResult{RewardedAds.back(), watched});
        Run(1.6);
    }

    static std::string Percentage() { return engine::Ref(Shown("PercentageText"))->Get<engine::Label>().Text; }
    static bool IsOpen() { return GameManager::UIManager().ActivePopupType().has_value(); }

    std::vector<float> Fractions;
    std::vector<std::optional<SlotItem>> Claimed;
    int Declined = 0;
};

// The unwatched advert leaves the offer open for another try. Each opening reports one fraction:
// 0.5 when declined, and 0.25 + 0.25 + 0.25 = 0.75 after the watched advert.
TEST_F(RewardProgress, ALevelAddsOneStepAndAWatchedAdvertAnother)
{
    Open(0.25f);
    EXPECT_EQ(Percentage(), "50%");
    EXPECT_EQ(Shown("RestartButton"), nullptr);
    TapAndWait("NoThanksButton");
    EXPECT_NE(Shown("RestartButton"), nullptr);

    Open(0.25f);
    TapAndWait("OfferButton");
    EndAdvert(false);
    TapAndWait("OfferButton");
    EndAdvert(true);
    EXPECT_FALSE(IsOpen());
    EXPECT_THAT(RewardedAds, ElementsAre("DoubleRewardPercentage", "DoubleRewardPercentage"));
    EXPECT_THAT(Fractions, ElementsAre(0.5f, 0.75f));
}

// One step takes 0.5 to 0.75 and the watched advert fills the bar. The item then needs an advert
// of its own, and the only fraction reported is the 0 that the bar goes back to.
TEST_F(RewardProgress, ADoubleThatFillsTheBarLeadsToTheItem)
{
    Open(0.5f);
    TapAndWait("OfferButton");
    EndAdvert(true);
    ASSERT_NE(Shown("ItemAcquired"), nullptr);
    TapAndWait("OfferButton");
    EndAdvert(false);
    TapAndWait("OfferButton");
    EndAdvert(true);
    EXPECT_EQ(RewardedAds.back(), "GetRewardedItem");
    EXPECT_THAT(Claimed, ElementsAre(SlotItem(HandSlotTypes::Boxing)));
    EXPECT_THAT(Fractions, ElementsAre(0));
}

TEST_F(RewardProgress, AFullBarOrARequirementOfNothingGoesStraightToTheItem)
{
    // The second pair requires no levels at all, which must count as a full bar rather than lead
    // to a division by zero.
    for (const auto& [fraction, required] : {std::pair{1.0f, 4}, {0.0f, 0}}) {
        Open(fraction, required, 0.6);
        ASSERT_NE(Shown("ItemAcquired"), nullptr);
        TapAndWait("NoThanksButton");
    }
    EXPECT_EQ(Declined, 2);
    EXPECT_THAT(Fractions, ElementsAre(0, 0));
}

TEST_F(RewardProgress, WithoutAnAdvertBothStepsSaySoAndStayUsable)
{
    for (const float fraction : {0.0f, 1.0f}) {
        Open(fraction);
        IsRewardedAdReady = false;
        // Cleared so that the message from the first pass cannot satisfy the check in the second.
        GameManager::UIManager().FeedbackText->Text.clear();
        TapAndWait("OfferButton");
        // The second tap shows that the button still works after a refusal; the event counts below
        // expect both taps.
        TapAndWait("OfferButton");
        EXPECT_EQ(GameManager::UIManager().FeedbackText->Text, "No video available!");
        TapAndWait("NoThanksButton");
        EXPECT_FALSE(IsOpen());
    }
    EXPECT_EQ(EventsNamed("UI_Button_Rewarded_x2").size(), 2U);
    EXPECT_EQ(EventsNamed("UI_Button_Rewarded_Get").size(), 2U);
    EXPECT_TRUE(RewardedAds.empty());
}

TEST_F(RewardProgress, NoStepIsLostToTheRoundingOfTheSavedFraction)
{
    constexpr int kRequired = 41;
    // A saved 1/41 multiplied by 41 in floating point may land just below 1, and cutting that down
    // to a whole number would lose a level. The result must be 2/41.
    Open(1.0f / kRequired, kRequired);
    TapAndWait("NoThanksButton");
    EXPECT_THAT(Fractions, ElementsAre(2.0f / kRequired));
}

}  // namespace
}  // namespace game
