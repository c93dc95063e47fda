/*
 * Tests the popup that closes a level, from the puppet's finish to the start of the next level.
 * One test compares won and lost levels on both sides; the other sends the end of the opening more
 * than once and counts how often the popup hands over.
 */
#include <gtest/gtest.h>

#include "engine/ui/label.h"
#include "game/core/tests/flow_test_app.h"
#include "game/core/utilities/anim_event_trigger_detector.h"
#include "game/screens/popups/level_end_popup_ui.h"

namespace game {
namespace {

// Being an engine Object as well lets the test register itself as the listener of
// NextLevelClicked.
class LevelEnd : public FlowTest, public engine::Object {
protected:
    /// Finishes the running level, and waits for its popup to have played its way in.
    LevelEndPopupUI& FinishAndAwaitPopup(bool success)
    {
        Puppet().FinishMiniGame(success);
        // An ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(RunUntil([] { return Shown("LevelEndPopup") != nullptr; }));
        return engine::Ref(Shown("LevelEndPopup"))->Get<LevelEndPopupUI>();
    }

    int Handovers = 0;
};

TEST(LevelEndPopup, AWonLevelCelebratesOnItsSideAndALostOneQuietly)
{
    const struct {
        const char* Order;
        bool Success;
        const char* Transition;
        bool Celebrates;
    } cases[] = {
        {R"("Aa")", true, "HeavenTransition", true},
        {R"("Fa")", true, "HellTransition", true},
        {R"("Fa")", false, "HellTransition", false},
    };
    for (const auto& [order, success, transition, celebrates] : cases) {
        SCOPED_TRACE(order + std::string(success ? " won" : " lost"));
        // A new app for each case, so that every one begins at level 1 with its own order.
        FlowTestApp app;
        app.RemoteValues["LevelOrder"] = order;
        app.Start();
        app.Puppet().FinishMiniGame(success);
        ASSERT_TRUE(app.RunUntil([] { return FlowTestApp::Shown("LevelEndPopup") != nullptr; }));
        EXPECT_EQ(engine::Ref(FlowTestApp::Shown("LevelEndPopup"))->Get<LevelEndPopupUI>().LevelText->Text, "Level 1");
        EXPECT_EQ(FlowTestApp::Shown(transition) != nullptr, celebrates);
        EXPECT_TRUE(app.AwaitLevel(2));
    }
}

TEST_F(LevelEnd, HandsOverOnceHoweverOftenItsOpeningEnds)
{
    Start();
    LevelEndPopupUI::NextLevelClicked.Add(this, [this] { ++Handovers; });
    const LevelEndPopupUI& popup = FinishAndAwaitPopup(true);
    // Sent by hand, on top of whatever the opening animation sends itself.
    popup.EventTriggerDetector->OnAnimEvent("OpeningFinished");
    popup.EventTriggerDetector->OnAnimEvent("OpeningFinished");
    ASSERT_TRUE(AwaitLevel(2));
    Run(2);
    EXPECT_EQ(Handovers, 1);
    // A second handover would have skipped on to level 3.
    EXPECT_EQ(LevelManager::Session().LevelNumber(), 2);

    FinishAndAwaitPopup(false);
    ASSERT_TRUE(AwaitLevel(3));
    EXPECT_EQ(Handovers, 2);
}

}  // namespace
}  // namespace game
