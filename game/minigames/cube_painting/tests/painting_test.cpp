/*
 * Plays the cube-painting game through real taps and checks the board, the hints, the paints and
 * the result. The fixture starts the game for each test, and its helpers pick cubes by colour, tap
 * one, and compare heights and tints. Time moves on in explicit runs: short ones look at a hint in
 * mid-dip, long ones let it settle. The last test needs no scene and checks the counting and swipe
 * rules directly.
 */
#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/testing/gestures.h"
#include "engine/testing/test_app.h"
#include "game/core/data/game_data_manager.h"
#include "game/minigames/cube_painting/cube_painting.h"
#include "game/minigames/cube_painting/rules/cube_paint_controller.h"
#include "game/minigames/cube_painting/rules/grid_painter_minigame_manager.h"
#include "game/testing/play_test.h"

namespace game::cube_painting {

ScriptedPlayers Players();

namespace {

/// A hint or a paint has long been over by then.
constexpr double kSettleSeconds = 1;

class Painting : public PlayTest {
protected:
    // Runs before each test, so no paint or score on the board is carried over by the fixture
    // itself.
    void SetUp() override { Start({.MiniGames = {GridPainter()}, .Players = Players(), .Level = "AIa"}); }

    CubePaintController& Board() { return Find<CubePaintController>(); }
    std::vector<engine::Ref<PaintCube>> CubesOf(CubeColors color)
    {
        std::vector<engine::Ref<PaintCube>> cubes;
        // Keeps the list's order, which runs row by row, so the back of the result is the cube
        // furthest along the board.
        std::ranges::copy_if(Board().PaintCubeList, std::back_inserter(cubes),
                             [color](const engine::Ref<PaintCube>& cube) { return cube->Color == color; });
        return cubes;
    }
    /// Taps the last cube of the colour: the nearest row, which nothing stands in front of.
    void TapA(CubeColors color)
    {
        // Needs at least one cube of the colour, since back() on an empty vector is undefined. A
        // failed assertion below leaves only this helper, and the calling test goes on.
        const std::optional<engine::Vec2> point = engine::gestures::AimAt(CubesOf(color).back()->Node());
        ASSERT_TRUE(point.has_value());
        App().Tap(*point);
    }
    bool AllAtRest(CubeColors color)
    {
        return std::ranges::all_of(CubesOf(color), [](const engine::Ref<PaintCube>& cube) {
            // Compared exactly, so a dip has to end on the rest height itself and not merely close
            // to it.
            return cube->Node().Position().y == cube->RestHeight();
        });
    }
    bool AllShow(CubeColors color, engine::Color tint)
    {
        return std::ranges::all_of(CubesOf(color), [tint](const engine::Ref<PaintCube>& cube) {
            return cube->Renderer->Material.Tint == tint;
        });
    }
};

TEST_F(Painting, TheBoardIsSevenRowsOfSevenEachColourOnSomeCubeAndEveryCubeTappable)
{
    const CubePaintController& board = Board();
    ASSERT_EQ(board.PaintCubeList.size(), 49U);
    ASSERT_EQ(board.Grid().GetGridRowCount(), 7);
    for (int index = 0; index < 49; ++index) {
        const PaintCube& cube = *board.PaintCubeList[index];
        // The flat list and the rows must hold the same cubes: index 23 is row 3, column 2.
        EXPECT_EQ(board.PaintCubes.at(index / 7).Row.at(index % 7), board.PaintCubeList[index]);
        EXPECT_GT(cube.RestHeight(), PaintCube::kDipHeight);
        EXPECT_NE(cube.Node().TryGet<engine::Collider>(), nullptr);
        EXPECT_EQ(cube.Renderer->Material.Tint, board.PaintCubeMaterialBase.Initial.Tint);
        EXPECT_TRUE(engine::gestures::AimAt(cube.Node()).has_value()) << "cube " << index;
    }
    for (const CubeColors color : {CubeColors::First, CubeColors::Second, CubeColors::Third}) {
        EXPECT_GT(board.Grid().GetCubeCount(color), 0);
        // ssize gives a signed size, to match the signed count from the grid.
        EXPECT_EQ(board.Grid().GetCubeCount(color), std::ssize(CubesOf(color)));
    }
}

TEST_F(Painting, AWrongTapHintsAtTheColourDueAndAPaintedColourIsWrongToo)
{
    // The first colour is due, so tapping the third must dip and tint the cubes of the first, and
    // leave the tapped colour unmarked.
    TapA(CubeColors::Third);
    // Short enough to catch the hint while the cubes are still down.
    App().Run(0.2);
    for (const engine::Ref<PaintCube>& cube : CubesOf(CubeColors::First)) {
        EXPECT_TRUE(cube->PaintedWrong);
        EXPECT_LT(cube->Node().Position().y, cube->RestHeight());
        EXPECT_NE(cube->Renderer->Material.Tint, Board().PaintCubeMaterialBase.Initial.Tint);
    }
    EXPECT_FALSE(CubesOf(CubeColors::Third).front()->PaintedWrong);
    App().Run(kSettleSeconds);
    EXPECT_TRUE(AllAtRest(CubeColors::First));
    EXPECT_TRUE(AllShow(CubeColors::First, Board().PaintCubeMaterialBase.Initial.Tint));
    EXPECT_EQ(Board().DueColor(), CubeColors::First);

    TapA(CubeColors::First);
    App().Run(kSettleSeconds);
    // The same colour again, now already painted: it counts as wrong, and the hint goes to the
    // second colour.
    TapA(CubeColors::First);
    App().Run(0.2);
    EXPECT_EQ(Board().DueColor(), CubeColors::Second);
    EXPECT_TRUE(CubesOf(CubeColors::Second).front()->PaintedWrong);
    EXPECT_EQ(Board().GuideImageManager->Index(), 1);
}

TEST_F(Painting, APaintThatCutsAHintShortStillBringsEveryCubeBackToRest)
{
    TapA(CubeColors::Second);
    // The hint on the first colour's cubes is still running when the paint starts on those same
    // cubes. If the paint took its height or tint from the half-finished hint, they would end up
    // sunk or in the wrong colour.
    App().Run(0.1);
    TapA(CubeColors::First);
    App().Run(kSettleSeconds);
    EXPECT_TRUE(AllAtRest(CubeColors::First));
    EXPECT_TRUE(AllShow(CubeColors::First, Board().PaintCubeMaterialBase.FirstColor.Tint));
    EXPECT_TRUE(std::ranges::all_of(CubesOf(CubeColors::First), &PaintCube::PaintedCorrect));
}

TEST_F(Painting, ThreeColoursInOrderPayOnceAndWinWhatEverIsTappedAfter)
{
    // A minute without a tap must bring no result, neither a win nor a loss.
    App().Run(60);
    EXPECT_TRUE(Results.empty());

    for (const CubeColors color : {CubeColors::First, CubeColors::Second, CubeColors::Third}) {
        TapA(color);
        // Shorter than the settling time, so that the next tap can come while the last paint is
        // still playing.
        App().Run(0.3);
    }
    EXPECT_TRUE(Board().IsGameFinished());
    EXPECT_EQ(Board().PaintedColors(), 3);
    // After the last colour the guide stays on the third card, which is ticked but keeps its
    // active tint.
    const GuideImage& last = Board().GuideImageManager->CurrentImage();
    EXPECT_TRUE(last.CheckMarkNode->IsActive());
    EXPECT_EQ(last.Node().Get<engine::Image>().Tint, last.Active);

    // Taps after the finish must change neither the count nor the colours.
    for (const CubeColors color : {CubeColors::First, CubeColors::Second, CubeColors::Third}) {
        TapA(color);
    }
    EXPECT_EQ(Board().PaintedColors(), 3);
    EXPECT_TRUE(AllShow(CubeColors::First, Board().PaintCubeMaterialBase.FirstColor.Tint));
    App().Run(3);
    // Exactly one win, which shows that the later taps did not report a second.
    EXPECT_EQ(Results, std::vector{true});
    EXPECT_EQ(GameDataManager::Score(), GridPainterMinigameManager::kReward);
}

TEST(CubePainting, CountsAndSwipesAreReadAsTheBoardNeedsThem)
{
    GridInformation<CubeColors>::CubeCounts counts;
    counts.Set(0, 5);
    counts.Set(2, 4);
    // Slot 3 lies beyond the three colours and must not count: the total is 5 + 4 = 9, without the
    // 100.
    counts.Set(3, 100);
    EXPECT_EQ(counts.TotalCubes(), 9);
    // The counts are 1, 2 and 3, six cubes in all, so the row count is the root of 6 and need not
    // be whole.
    const GridInformation<CubeColors> grid([](CubeColors color) { return 1 + static_cast<int>(color); });
    // A value outside the colours gives 1, the first colour's count, and not the 8 that the
    // function above would return for it.
    EXPECT_EQ(grid.GetCubeCount(static_cast<CubeColors>(7)), 1);
    EXPECT_EQ(grid.GetCubeCount(CubeColors::Third), 3);
    EXPECT_FLOAT_EQ(grid.GetGridRowCount(), std::sqrt(6.0f));

    using enum PaintCube::SwipeDirections;
    const std::pair<engine::Vec2, PaintCube::SwipeDirections> swipes[] = {
        {{3, 1}, Right}, {{-3, 1}, Left}, {{1, 3}, Up}, {{1, -3}, Down}, {{2, 2}, Up}, {{0, 0}, Down},
    };
    for (const auto& [delta, direction] : swipes) {
        EXPECT_EQ(PaintCube::CheckDirection(delta.x, delta.y), direction) << delta.x << ", " << delta.y;
    }
}

}  // namespace
}  // namespace game::cube_painting
