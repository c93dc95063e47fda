/*
 * Plays the game through real taps, and checks the pieces and their board on their own. One
 * fixture starts a whole level and reaches the board through the manager's current level; the
 * other hangs hand-made pieces under a bare level component, with no manager. A tap only begins a
 * turn or a shake, so the tests run the app until that is over before they read a piece's final
 * state.
 */
#include <algorithm>

#include "engine/core/log.h"
#include "engine/testing/test_app.h"
#include "game/core/data/game_data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/levels/level_data.h"
#include "game/core/levels/level_ids.h"
#include "game/core/ui/ui_manager.h"
#include "game/minigames/lava_pipes/lava_pipes.h"
#include "game/minigames/lava_pipes/layouts.h"
#include "game/minigames/lava_pipes/rules/water_pipe_minigame_manager.h"
#include "game/screens/overlays/tutorial_hand_overlay_ui.h"
#include "game/testing/play_test.h"

namespace game::lava_pipes {

// Defined in player.cpp. It must be declared outside the unnamed namespace, or it would name
// another function, local to this file, and fail to link.
ScriptedPlayers Players();

namespace {

/// Long enough for a quarter turn or a shake to end.
constexpr double kTurnSeconds = 0.4;

// `variant` counts from 0 among the levels that belong to this mini-game, not among all levels.
std::string LevelOf(int variant)
{
    return NameOf(LevelsOf({LavaPipes()}).at(variant).LevelID);
}

class LavaPipesPlay : public PlayTest {
protected:
    void StartVariant(int variant)
    {
        Start({.MiniGames = {LavaPipes()}, .Players = Players(), .Level = LevelOf(variant)});
    }

    // Looked up on each call, so a test that starts several variants keeps no manager from an
    // earlier start.
    WaterPipeMinigameManager& Manager() { return Find<WaterPipeMinigameManager>(); }
    const std::vector<engine::Ref<PipeCellBehaviour>>& Board() { return Manager().CurrentLevel->AllPipes; }

    // Goes through the game's own camera, so the tap lands where the piece is seen; only x and y
    // are kept.
    engine::Vec2 ScreenPointOf(const PipeCellBehaviour& pipe)
    {
        return engine::Vec2(Manager().WaterPipeCamera->WorldToScreen(pipe.Node().Position()));
    }

    // Returns after the turn has had time to end, so callers may check the piece at once.
    void TapPiece(const PipeCellBehaviour& pipe)
    {
        App().Tap(ScreenPointOf(pipe));
        App().Run(kTurnSeconds);
    }

    // Static, so that its name alone can be handed to `RunUntil` as the condition.
    static bool IsHandShown()
    {
        return GameManager::UIManager()
            .GetOverlayUI<TutorialHandOverlayUI>(OverlayTypes::TutorialHandOverlayUI)
            ->HandTransform->IsActive();
    }
};

/// The angles about z of every piece, and whether each is in place.
std::vector<std::pair<float, bool>> BoardOf(const std::vector<engine::Ref<PipeCellBehaviour>>& pipes)
{
    std::vector<std::pair<float, bool>> board;
    for (const engine::Ref<PipeCellBehaviour>& pipe : pipes) {
        // The angle is kept unrounded and compared exactly, so a shake that left a piece a
        // fraction of a degree off would show.
        board.emplace_back(pipe->Node().LocalEuler().z, pipe->IsAngleCorrect);
    }
    return board;
}

TEST_F(LavaPipesPlay, EveryVariantIsWonByTurningBackItsShuffledPiecesAndPaysOnce)
{
    for (int variant = 0; variant < static_cast<int>(BoardLayouts().size()); ++variant) {
        StartVariant(variant);
        // A copy, taken before the first tap, so turning the pieces cannot change what the loops
        // walk over.
        const std::vector<engine::Ref<PipeCellBehaviour>> shuffled = Manager().CurrentLevel->ShuffledPipes();
        ASSERT_EQ(static_cast<int>(shuffled.size()), BoardLayouts().at(variant).ShuffledPipeCount);
        for (const engine::Ref<PipeCellBehaviour>& pipe : shuffled) {
            EXPECT_FALSE(pipe->IsAngleCorrect);
            EXPECT_TRUE(pipe->LightPipe->IsActive());
            EXPECT_FALSE(pipe->DarkPipe->IsActive());
        }

        // A piece in place only shakes, and comes back exactly where it was.
        const auto inPlace = std::ranges::find_if(Board(), [](const auto& pipe) { return !pipe->IsShuffled; });
        // Guards the dereferences below. It holds because each layout shuffles fewer pieces than
        // it has.
        ASSERT_NE(inPlace, Board().end());
        const auto before = BoardOf(Board());
        App().Tap(ScreenPointOf(**inPlace));
        // A piece that is shaking takes no tap, which proves that this one arrived; a tap that
        // missed would leave the board unchanged too.
        EXPECT_FALSE((*inPlace)->TapOk());
        App().Run(kTurnSeconds);
        EXPECT_EQ(BoardOf(Board()), before);

        // Read afresh for each variant, so the check below is on the gain alone, whatever earlier
        // variants paid.
        const int saved = GameDataManager::SecondaryScore();
        for (const engine::Ref<PipeCellBehaviour>& pipe : shuffled) {
            // Asked before each tap, so a win declared while a piece is still out of place fails.
            // One tap per piece must do, which means that the shuffle leaves each a single quarter
            // short.
            EXPECT_FALSE(Manager().IsLevelComplete());
            TapPiece(*pipe);
            EXPECT_TRUE(pipe->IsAngleCorrect) << "variant " << variant;
            EXPECT_TRUE(pipe->DarkPipe->IsActive());
        }
        EXPECT_TRUE(Manager().IsLevelComplete());
        // Once the board is solved a tap does not even shake a piece.
        App().Tap(ScreenPointOf(*shuffled.front()));
        // Read before the app runs on, so a shake begun by this tap would still show as false.
        EXPECT_TRUE(shuffled.front()->TapOk());

        // The board is already solved, so the scripted player has nothing to tap; this only plays
        // the ending out. The score must then have risen by exactly one reward.
        EXPECT_TRUE(PlayLevel());
        EXPECT_EQ(GameDataManager::SecondaryScore(), saved + WaterPipeMinigameManager::kReward)
            << "variant " << variant;
    }
}

TEST_F(LavaPipesPlay, TheHandPointsAtAShuffledPieceUntilOneIsTurned)
{
    // The first pass turns the piece before the hand has come, the second waits for the hand and
    // then turns it. Both must end with no hand.
    for (const bool waits : {false, true}) {
        StartVariant(0);
        const PipeCellBehaviour& pointed = *Manager().CurrentLevel->TutorialPointPipe;
        EXPECT_TRUE(pointed.IsShuffled);
        if (waits) {
            EXPECT_TRUE(App().RunUntil(IsHandShown, WaterPipeMinigameManager::kTutorialDelay + 1));
        } else {
            ASSERT_FALSE(IsHandShown());
        }
        TapPiece(pointed);
        // `RunUntil` has to time out here: the hand must be gone once the turn is over and stay
        // away for four more seconds.
        EXPECT_FALSE(App().RunUntil(IsHandShown, 4)) << waits;
    }
}

/// Pieces on a bare scene, with no game around them.
class PipePieces : public testing::Test {
protected:
    // Sets by hand the parts that the tests rely on and enters the piece in the board's list. It
    // does not initialise the piece; the test does so, directly or through the level.
    PipeCellBehaviour& AddPiece(float angle, int modularValue)
    {
        engine::Node& node = level.Node().AddChild("Pipe", {.Euler = {0, 0, angle}});
        auto& pipe = node.Add<PipeCellBehaviour>();
        pipe.DarkPipe = node.AddChild("Dark");
        pipe.LightPipe = node.AddChild("Light");
        pipe.ModularValue = modularValue;
        level.AllPipes.emplace_back(pipe);
        return pipe;
    }

    // Must stay above `level`: members are initialised in order, and the next one already adds to
    // the scene.
    engine::TestApp app;
    WaterPipeLevelBehaviour& level = engine::SceneRoot().AddChild("Board").Add<WaterPipeLevelBehaviour>();
};

TEST_F(PipePieces, StraightOnesCountAtAHalfTurnAndBendsOnlyAtTheirOwnAngle)
{
    struct Case {
        int ModularValue;
        int Current;
        int Target;
        bool InPlace;
    };
    // With 180, a current angle of 270 against a target of 90 is one whole step apart and counts.
    // With 360 the same gap, 90 against 270, is only half a step and does not.
    const std::vector<Case> cases{
        {180, 90, 90, true}, {180, 270, 90, true}, {180, 0, 90, false},  {180, 180, 90, false},
        {360, 0, 0, true},   {360, 180, 0, false}, {360, 270, 0, false}, {360, 90, 270, false},
    };
    // One piece serves all cases, so its dark pipe has to be hidden again as well as shown; the
    // values given here are overwritten.
    PipeCellBehaviour& pipe = AddPiece(0, 360);
    for (const Case& test : cases) {
        pipe.ModularValue = test.ModularValue;
        pipe.CurrentEulerZ = test.Current;
        pipe.TargetEulerZ = test.Target;
        pipe.CheckTheAngle();
        EXPECT_EQ(pipe.IsAngleCorrect, test.InPlace) << test.ModularValue << ": " << test.Current << " " << test.Target;
        EXPECT_EQ(pipe.DarkPipe->IsActive(), test.InPlace);
    }
}

TEST_F(PipePieces, APieceLeftJustShortOfAWholeTurnReadsInPlace)
{
    // 359.7 has to round up to 360 and read as 0. Cut down to 359 it would match no quarter turn.
    PipeCellBehaviour& pipe = AddPiece(359.7f, 360);
    pipe.Initialize();
    EXPECT_EQ(pipe.TargetEulerZ, 0);
    EXPECT_TRUE(pipe.IsAngleCorrect);
}

TEST_F(PipePieces, ABoardWithNoPieceToShuffleIsRefusedWithOneError)
{
    AddPiece(0, 360);
    AddPiece(90, 180);
    EXPECT_FALSE(level.InitializeAndShuffleLevel(0));
    EXPECT_EQ(app.Logs.Count(engine::LogType::Error), 1);
    EXPECT_FALSE(level.TutorialPointPipe);
    // The refused shuffle has turned nothing, so both pieces still stand in place and the board
    // counts as complete.
    EXPECT_TRUE(level.IsLevelCompleted());

    WaterPipeLevelBehaviour& empty = engine::SceneRoot().AddChild("Empty").Add<WaterPipeLevelBehaviour>();
    EXPECT_FALSE(empty.InitializeAndShuffleLevel(3));
    // The log counts on from the first refusal, so 2 means one more error, not two.
    EXPECT_EQ(app.Logs.Count(engine::LogType::Error), 2);
}

TEST_F(PipePieces, ACountBeyondTheBoardTurnsEveryPieceOutOfPlace)
{
    // The four quarters serve as solved angles, so the shuffle is tried from each of them; the 10
    // asked for below comes down to the 4 there are.
    for (const float angle : {0.0f, 90.0f, 180.0f, 270.0f}) {
        AddPiece(angle, 180);
    }
    ASSERT_TRUE(level.InitializeAndShuffleLevel(10));
    EXPECT_EQ(level.ShuffledPipes().size(), 4U);
    for (const engine::Ref<PipeCellBehaviour>& pipe : level.AllPipes) {
        EXPECT_FALSE(pipe->IsAngleCorrect);
        EXPECT_TRUE(pipe->LightPipe->IsActive());
        // Exactly 0, since a piece's angle is read from z alone and a tilt about x or y would make
        // that reading wrong.
        EXPECT_EQ(pipe->Node().LocalEuler().x, 0);
        EXPECT_EQ(pipe->Node().LocalEuler().y, 0);
    }
    // The shuffle may draw any piece, so only its being one of the board's can be checked.
    EXPECT_NE(std::ranges::find(level.AllPipes, level.TutorialPointPipe), level.AllPipes.end());
}

}  // namespace
}  // namespace game::lava_pipes
