/*
 * Plays the game through real swipes and compares the scene with what the yard search predicts.
 * The fixture opens a level by its id, swipes blocks by their index in the yard's list, and reads
 * the yard back from the nodes. A slide takes time, so the tests run the app for kSlideSeconds
 * before they look at where a block came to rest.
 */
#include "engine/core/screen.h"
#include "engine/testing/gestures.h"
#include "game/core/data/game_data_manager.h"
#include "game/face/manipulator.h"
#include "game/minigames/animal_rescue/animal_rescue.h"
#include "game/minigames/animal_rescue/rules/animal_rescue_level_behaviour.h"
#include "game/minigames/animal_rescue/rules/animal_rescue_mini_game_manager.h"
#include "game/minigames/animal_rescue/rules/rescue_block_controller.h"
#include "game/minigames/animal_rescue/tests/yard_search.h"
#include "game/testing/play_test.h"

namespace game::animal_rescue {

// Defined in player.cpp. It is declared outside the unnamed namespace, since inside it this would
// name a different function.
ScriptedPlayers Players();

namespace {

constexpr float kSwipePixels = 260;
constexpr double kQuickSwipe = 0.12;
// The same 260 pixels at 130 a second, against about 2170 for the quick swipe: too slow to count.
constexpr double kSlowSwipe = 2;
// Short enough to be over while another block is still sliding.
constexpr double kQuickestSwipe = 0.05;
constexpr double kSlideSeconds = 0.5;

class Rescue : public PlayTest {
protected:
    void Open(const std::string& level) { Start({.MiniGames = {Entry()}, .Players = Players(), .Level = level}); }

    AnimalRescueMiniGameManager& Manager() { return Find<AnimalRescueMiniGameManager>(); }
    AnimalRescueLevelBehaviour& Level() { return *Manager().CurrentLevel; }
    YardLayout Yard() { return YardInScene(Level()); }

    /// The block at this index of the yard's list, or the pig.
    RescueBlockController& Block(int index)
    {
        int seen = 0;
        for (const auto& block : Level().Node().FindAllInChildren<RescueBlockController>()) {
            // The order of the tests matters: the pig is ruled out before `seen` goes up, so it
            // never uses an index.
            if (!block->IsAnimal && seen++ == index) {
                return *block;
            }
        }
        throw std::out_of_range("no such block");
    }

    /// Swipes across a block from its middle, `towards` in screen pixels.
    void Swipe(const RescueBlockController& block, engine::Vec2 towards, double seconds = kQuickSwipe)
    {
        // Throws, and so fails the test, if there is no point on the block to aim at.
        const engine::Vec2 from = engine::gestures::AimAt(block.Node()).value();
        App().Drag(from, from + towards, seconds);
    }

    void SwipeAlong(int index, int direction, double seconds = kQuickSwipe)
    {
        const RescueBlockController& block = Block(index);
        const engine::Vec2 axis =
            block.Orientation == BlockOrientation::Horizontal ? engine::Vec2(1, 0) : engine::Vec2(0, 1);
        Swipe(block, axis * (kSwipePixels * static_cast<float>(direction)), seconds);
    }
};

TEST_F(Rescue, SlidesAsTheYardsRulesSayAndStaysPutWhenBlocked)
{
    Open("AMd");
    // Every swipe of the hardest yard, in turn, wherever the earlier ones left the blocks.
    const int blocks = static_cast<int>(Yard().Blocks.size());
    for (int index = 0; index < blocks; ++index) {
        for (const int direction : {-1, 1}) {
            const YardLayout before = Yard();
            // An open way frees the pig and bars further moves, so the checks below would no
            // longer hold.
            if (IsWayOut(before)) {
                return;
            }
            // A blocked slide gives nothing, and then the yard must stay as it was.
            const YardLayout expected = AfterSlide(before, {index, direction}).value_or(before);
            SwipeAlong(index, direction);
            App().Run(kSlideSeconds);
            EXPECT_EQ(Yard().Blocks, expected.Blocks) << "block " << index << " towards " << direction;
            EXPECT_TRUE(Manager().IsMoveAllowed);
        }
    }
}

TEST_F(Rescue, IgnoresThePigSlowSwipesCrossSwipesAndSwipesDuringASlide)
{
    Open("AMa");
    const YardLayout start = Yard();
    Swipe(*Level().Player, {0, kSwipePixels});
    Swipe(*Level().Player, {kSwipePixels, 0});
    SwipeAlong(0, 1, kSlowSwipe);
    Swipe(Block(0), {0, kSwipePixels});  // a crate does not slide up the screen
    // Gives any slide wrongly started above the time to show in the yard.
    App().Run(kSlideSeconds);
    EXPECT_EQ(Yard().Blocks, start.Blocks);

    // The crate in row 2 slides; a swipe of the other crate while it moves does nothing.
    const engine::Vec3 other = Block(1).Node().Position();
    SwipeAlong(0, 1);
    EXPECT_FALSE(Manager().IsMoveAllowed);
    SwipeAlong(1, -1, kQuickestSwipe);
    App().Run(kSlideSeconds);
    // Compares the exact position, because a small shift would round to the same cell in Yard().
    EXPECT_EQ(Block(1).Node().Position(), other);
    EXPECT_EQ(Yard().Blocks, AfterSlide(start, {0, 1}).value().Blocks);
}

TEST_F(Rescue, FreesThePigOnlyAfterASlideThenPaysOnceAndEnds)
{
    Open("AMa");
    SwipeAlong(0, 1);
    App().Run(kSlideSeconds);
    EXPECT_FALSE(Level().IsLevelCompleted);

    SwipeAlong(1, 1);
    App().Run(kSlideSeconds);
    EXPECT_TRUE(Level().IsLevelCompleted);
    EXPECT_FALSE(Manager().IsMoveAllowed);
    EXPECT_EQ(Level().Player->PigAnim->StateName(), "Run");
    EXPECT_EQ(engine::gestures::FindShown("Door", Level().Node())->Get<engine::Animator>().StateName(), "Open");
    // The pig is free and running, but the result is not reported until the level plays to its
    // end.
    EXPECT_TRUE(Results.empty());

    EXPECT_TRUE(PlayLevel());
    // Equality with a single reward also shows that it was not paid twice.
    EXPECT_EQ(GameDataManager::Score(), AnimalRescueMiniGameManager::kReward);
}

TEST(RescueVariants, AreTakenRoundTheYardsWithoutTheirSign)
{
    const int yards = static_cast<int>(YardLayouts().size());
    // The sign is dropped and the rest is taken modulo the number of yards. With four yards, 6
    // leaves 2, -5 leaves 1 and -4 leaves 0.
    for (const auto& [variant, yard] : {std::pair{1, 1}, {yards + 2, 2}, {-(yards + 1), 1}, {-yards, 0}}) {
        engine::TestApp app;
        auto& manager = dynamic_cast<AnimalRescueMiniGameManager&>(TryOut(Entry().Build, variant));
        app.Step();
        EXPECT_EQ(manager.CurrentLevel, manager.LevelsList.at(static_cast<std::size_t>(yard))) << variant;
        EXPECT_TRUE(manager.CurrentLevel->Node().IsActive());
        EXPECT_EQ(app.Logs.Problems(), "");
    }
}

TEST_F(Rescue, EveryYardIsItsVariantsAndIsWonByTouches)
{
    const std::string ids[] = {"AMa", "AMb", "AMc", "AMd"};
    // Stops here if a yard is added without an id, since both lists are walked by one index.
    ASSERT_EQ(std::size(ids), YardLayouts().size());
    for (std::size_t index = 0; index < std::size(ids); ++index) {
        SCOPED_TRACE(ids[index]);
        Open(ids[index]);
        EXPECT_EQ(Manager().CurrentLevel, Manager().LevelsList.at(index));
        EXPECT_EQ(Yard().Blocks, YardLayouts()[index].Blocks);
        EXPECT_EQ(Yard().Pig, YardLayouts()[index].Pig);
        // Measured as a difference, so rewards from the yards already won do not count.
        const int before = GameDataManager::Score();
        EXPECT_TRUE(PlayLevel());
        EXPECT_EQ(GameDataManager::Score() - before, AnimalRescueMiniGameManager::kReward);
    }
}

}  // namespace
}  // namespace game::animal_rescue
