/*
 * Plays levels with a scripted finger and checks how the opening moves, whom it takes and what is
 * paid. Starting a level records where the opening stands, and the finger then goes down at
 * kPress, so that later finger positions stand for places relative to that start. SteerTo relies
 * on this order.
 */
#include "engine/testing/near.h"
#include "engine/ui/input.h"
#include "game/core/data/game_data_manager.h"
#include "game/minigames/pit_and_portal/layouts.h"
#include "game/minigames/pit_and_portal/pit_and_portal.h"
#include "game/minigames/pit_and_portal/rules/heaven_portal.h"
#include "game/minigames/pit_and_portal/rules/hell_pit.h"
#include "game/minigames/pit_and_portal/tests/pit_play_test.h"

namespace game::pit_and_portal {
namespace {

using engine::Near;
using engine::TouchFeed;
using engine::Vec2;
using engine::Vec3;

class Openings : public PitPlayTest {
protected:
    // Hides the base's version, to read the start once the level's first two frames have run.
    void StartLevel(const std::string& level)
    {
        PitPlayTest::StartLevel(level);
        _start = Where();
    }

    Vec3 Where() { return Find<Opening>().Node().Position(); }

    /// Moves the finger, which went down at kPress, so as to bring the opening to this place.
    void SteerTo(Vec3 place, double seconds)
    {
        // A whole screen of finger movement stands for kTravel in the world. Across, that is 10
        // units, so a place 2.5 to the right of the start puts the finger 270 of 1080 pixels to
        // the right of kPress.
        TouchFeed::Move(0, kPress + Vec2(place.x - _start.x, place.z - _start.z) / Opening::kTravel * kScreen);
        App().Run(seconds);
    }

private:
    Vec3 _start{0};
};

TEST_F(Openings, FollowTheFirstFingerWithinTheirReach)
{
    for (const auto& [level, nearest] : {std::pair{"ACa", -2.0f}, {"AHa", -3.5f}}) {
        StartLevel(level);
        const Vec3 start = Where();
        TouchFeed::Press(0, kPress);
        TouchFeed::Press(1, kPress);
        TouchFeed::Move(0, kPress + Vec2(kScreen.x / 4, 0));
        TouchFeed::Move(1, kScreen);
        App().Run(1);
        EXPECT_TRUE(Near(Where(), start + Vec3(2.5f, 0, 0))) << level;

        // Half a width to the left asks for 5 units, yet the opening must end at x = -3 and at the
        // level's own nearest z.
        TouchFeed::Move(0, Vec2(0));
        App().Run(1);
        EXPECT_TRUE(Near(Where(), {-3, 0, nearest})) << level;
    }
}

TEST_F(Openings, StandStillWithoutSpeedAndNeverOvershootWithTooMuch)
{
    StartLevel("ACa");
    Opening& opening = Find<Opening>();
    const Vec3 start = Where();
    opening.MoveSpeed = 0;
    TouchFeed::Press(0, kPress);
    TouchFeed::Move(0, kPress + Vec2(kScreen.x / 10, 0));
    App().Run(1);
    EXPECT_TRUE(Near(Where(), start));

    opening.MoveSpeed = 5;
    TouchFeed::Move(0, kPress + Vec2(kScreen.x / 5, 0));
    // The finger asks for 216 pixels, or 2 units, and after two frames the opening must be there
    // and not past it.
    App().Step(2);
    EXPECT_TRUE(Near(Where(), start + Vec3(2, 0, 0)));
}

TEST_F(Openings, TakeNobodyUntouchedAndPayForEveryoneOnce)
{
    StartLevel("ACb");
    App().Run(20);
    EXPECT_EQ(Find<CrowdLevel>().Characters.size(), DemonCrowds()[1].size());
    // A demon's body that meets the border a second time.
    Find<ObstaclesBehaviour>().Taken.Add(&engine::SceneRoot(),
                                         [demon = engine::Ref(Find<ObstaclesBehaviour>())] { demon->OnFall(); });
    EXPECT_TRUE(PlayLevel());
    // 20 for each demon and 20 more. The angels' level below has the same extra 20 with no
    // repeated fall, so the second OnFall must add nothing.
    EXPECT_EQ(GameDataManager::SecondaryScore(), 20 * (std::ssize(DemonCrowds()[1]) + 1));
    EXPECT_EQ(GameDataManager::Score(), 0);

    StartLevel("AHa");
    EXPECT_TRUE(PlayLevel());
    EXPECT_EQ(GameDataManager::Score(), 20 * (std::ssize(AngelCrowds()[0]) + 1));
}

TEST_F(Openings, SomeoneLeftTooSoonStandsAgainAndCanStillBeTaken)
{
    for (const auto& [level, tooSoon] : {std::pair{"ACa", 0.15}, {"AHa", 0.35}}) {
        StartLevel(level);
        const Vec3 start = Where();
        // Turns false once the character is gone, which is how the test tells the taken from the
        // spared.
        const engine::Ref<CrowdMember> character = Find<CrowdLevel>().Characters.front();
        const Vec3 home = character->Node().Position();
        TouchFeed::Press(0, kPress);

        SteerTo(home, tooSoon);
        EXPECT_NE(character->Animator->StateName(), "Idle") << level;
        SteerTo(start, 2);
        ASSERT_TRUE(character) << level;
        EXPECT_TRUE(Near(character->Node().Position(), home, 0.06f)) << level;
        EXPECT_EQ(character->Animator->StateName(), "Idle") << level;

        SteerTo(home, 2);
        EXPECT_FALSE(character) << level;
    }
}

}  // namespace
}  // namespace game::pit_and_portal
