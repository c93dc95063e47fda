/*
 * Tests figures as the game uses them: their triangle counts, the lighter head for a distance, the
 * course of each move, and the binding of triggers. Each test starts its own TestApp before it
 * touches the scene, and the later ones let time run in it to see what a move has done.
 */
#include "game/art/characters/figure.h"

#include <gtest/gtest.h>

#include "engine/testing/test_app.h"

namespace game::art {
namespace {

using engine::SceneRoot;

// Counts the full meshes, whatever lighter ones the renderers hold for a distance.
std::size_t CountTriangles(const Figure& figure)
{
    std::size_t count = 0;
    for (const auto& renderer : figure.Node().FindAllInChildren<engine::MeshRenderer>()) {
        count += renderer->Mesh.Data().TriangleCount();
    }
    return count;
}

TEST(Figure, TheWholeCastKeepsToItsTriangleBudget)
{
    engine::TestApp app;
    std::vector<Look> cast;
    for (int i = 0; i < kSoulLookCount; ++i) {
        // The imps get zero and negative numbers, so those must give a valid look too.
        cast.insert(cast.end(), {SoulLook(i), AngelLook(i), ImpLook(-i)});
    }
    for (const Look& look : cast) {
        // Figures pile up below the root, but each count covers one figure alone.
        EXPECT_LT(CountTriangles(AddFigure(SceneRoot(), look, {}, Detail::Hero)), 8000U);
        EXPECT_LT(CountTriangles(AddFigure(SceneRoot(), look, {}, Detail::Crowd)), 1450U);
    }
}

TEST(Figure, AFigureFarOffWearsALighterHeadOfTheSameShapes)
{
    engine::TestApp app;
    constexpr float kBelow = 0.09f;
    for (const Detail detail : {Detail::Hero, Detail::Crowd}) {
        for (int i = 0; i < kSoulLookCount; ++i) {
            Figure& soul = AddFigure(SceneRoot(), SoulLook(i), {}, detail).CoarserHeadBelow(kBelow);
            const engine::MeshRenderer* skull = soul.Head->FindInChildren<engine::MeshRenderer>();
            ASSERT_NE(skull, nullptr);
            SCOPED_TRACE(testing::Message() << static_cast<int>(detail) << " " << i);
            // Ten percent to either side of the limit, so the test doesn't hang on the exact
            // border.
            EXPECT_EQ(skull->MeshAt(kBelow * 1.1f), skull->Mesh);
            const engine::Mesh& far = skull->MeshAt(kBelow * 0.9f);
            // Must stop here if the meshes are the same, as the comparisons below would mean
            // nothing.
            ASSERT_NE(far, skull->Mesh);
            EXPECT_LT(far.Data().TriangleCount(), skull->Mesh.Data().TriangleCount() * 3 / 4);
            EXPECT_NEAR(far.Data().ComputeBounds().Size().y, skull->Mesh.Data().ComputeBounds().Size().y, 0.05f);
        }
    }
}

TEST(Figure, EveryMoveEndsAsItPromisesAndLeavesTheRootAlone)
{
    engine::TestApp app;
    const engine::Vec3 place(1, 2, 3);
    Figure& imp = AddFigure(SceneRoot(), ImpLook(), {place});
    for (int i = 0; i < kMoveCount; ++i) {
        const Choreography move = ChoreographyOf(static_cast<Move>(i));
        SCOPED_TRACE(move.Name);
        imp.Play(static_cast<Move>(i));
        app.Run(0.3);
        EXPECT_EQ(imp.CurrentExpression(), move.Face.value_or(imp.Mood));

        // Comes on top of the 0.3 already run, so the last posture is surely past: one at 1.2 is
        // checked at 1.5.
        app.Run(move.Postures.back().Time);
        const bool isOver = move.Then == Ending::BackToIdle;
        // Idle is the exception, being in that state without having to return to it.
        EXPECT_EQ(imp.Animator->StateName() == "Idle", isOver || move.Name == "Idle");
        EXPECT_EQ(imp.CurrentExpression(), isOver ? imp.Mood : move.Face.value_or(imp.Mood));
        EXPECT_EQ(imp.Node().Position(), place);
    }
}

TEST(Figure, TriggersCanBeBoundAndReboundAndTheLastPlayWins)
{
    engine::TestApp app;
    Figure& soul = AddFigure(SceneRoot(), SoulLook(0)).On("Hell", Move::Fall).On("Idle", Move::Pray);

    soul.Animator->SetTrigger("Hell");
    app.Run(0.3);
    EXPECT_EQ(soul.CurrentExpression(), Expression::Scared);

    // No time passes between the two plays, so the first must leave no trace.
    soul.Play(Move::Cry).Play(Move::Idle);
    app.Run(0.3);
    EXPECT_EQ(soul.CurrentExpression(), Expression::Serene);
}

}  // namespace
}  // namespace game::art
