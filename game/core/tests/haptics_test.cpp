/*
 * Checks which vibration requests reach the device, by counting and comparing the intensities that
 * the test device stores. The fixture starts the game first, so requests are made with a level
 * running.
 */
#include <gmock/gmock.h>

#include "game/core/tests/flow_test_app.h"
#include "game/face/vibration_manager.h"

namespace game {
namespace {

using enum HapticPreset;

class Haptics : public FlowTest {
protected:
    Haptics() { Start(); }
};

TEST_F(Haptics, OnlyAStrongerOneCutsInAndTheLockFreesWhileTimeStandsStill)
{
    engine::Time::SetScale(0);
    VibrationManager::Vibrate(Success);
    Run(0.1);
    VibrationManager::Vibrate(Success);
    VibrationManager::Vibrate();
    EXPECT_EQ(Rumbles.size(), 1U);

    // This one cuts in on the preset and holds the lock for its one second: the request at 0.9
    // seconds is dropped, the one at 1.1 gets through.
    VibrationManager::ContinuousHaptic(0.5f, 0, 1);
    Run(0.9);
    VibrationManager::TransientVibration(1, 1);
    EXPECT_EQ(Rumbles.size(), 2U);
    Run(0.2);
    VibrationManager::Vibrate();
    EXPECT_EQ(Rumbles.size(), 3U);
}

TEST_F(Haptics, RepeatedPresetsTakeTurnsUpToTheLastPulse)
{
    VibrationManager::TriggerVibration({Success, Failure}, 0.7f, false, 5);
    Run(2);
    ASSERT_EQ(Rumbles.size(), 5U);
    EXPECT_NE(Rumbles[0], Rumbles[1]);
    // Five pulses over two presets end on the first again.
    EXPECT_THAT(Rumbles, testing::ElementsAre(Rumbles[0], Rumbles[1], Rumbles[0], Rumbles[1], Rumbles[0]));
}

TEST_F(Haptics, ASeriesFollowsItsCurveUntilItIsReleased)
{
    VibrationManager::TransientVibrationWithACurve({}, {}, 3, 20);
    // At 20 pulses a second, 1.52 seconds give 30, the last about halfway through the 3 seconds,
    // where the curve is near 0.5. The release must stop the rest, so two more seconds add none.
    Run(1.52);
    VibrationManager::ReleaseVibration();
    Run(2);
    ASSERT_EQ(Rumbles.size(), 30U);
    EXPECT_NEAR(Rumbles.back(), 0.5, 0.01);
}

TEST_F(Haptics, AreSilentOnceSwitchedOff)
{
    TapOn("VibrateButton");
    EXPECT_TRUE(Shown("VibrateOff") && !Shown("VibrateOn"));
    Puppet().GainScore(10);
    Run(2);
    EXPECT_TRUE(Rumbles.empty());

    // The device's own pulse takes no notice of the setting.
    VibrationManager::ManifestAdder();
    EXPECT_EQ(Rumbles.size(), 1U);
}

}  // namespace
}  // namespace game
