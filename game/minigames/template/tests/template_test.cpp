/*
 * Runs the bare stage in two settings: alone through TryOut, and over a saga map in the flow app.
 * Both check what the stage does to the shared environment and that no problems are logged.
 */
#include <gtest/gtest.h>

#include "game/core/saga/saga_map_manager.h"
#include "game/core/tests/flow_test_app.h"
#include "game/minigames/template/manipulator.h"
#include "game/minigames/template/template_scene.h"

namespace game::minigame_template {
namespace {

TEST(Manipulator, RunsAMiniGameWithItsFogAndWithoutAnyManager)
{
    engine::TestApp app;
    // An arbitrary value that must survive: applying the lighting and fog may not reset the shadow
    // distance.
    engine::Environment::Current().ShadowDistance = 12;
    int starts = 0;
    MiniGameManager& miniGame = TryOut([&starts](engine::Node& root) -> MiniGameManager& {
        MiniGameManager& built = BuildTemplateMiniGame(root);
        built.Lighting.UseFog = true;
        // Subscribing inside the template comes before activation, so the one start is not missed.
        built.Started.Add(&built, [&starts] { ++starts; });
        return built;
    });
    app.Run(1);
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(miniGame.MiniGameCamera()->IsRunning());
    EXPECT_TRUE(engine::Environment::Current().UseFog);
    EXPECT_EQ(engine::Environment::Current().ShadowDistance, 12);
    // The bare stage never finishes by itself, so the test ends it.
    miniGame.FinishMiniGame();
    EXPECT_EQ(app.Logs.Problems(), "");
}

TEST(SagaMapManipulator, ShowsAStageOverTheTemplateAndHandsItBack)
{
    FlowTestApp app;
    app.Start({{MiniGameTypes::HeavenOrHell, 1, BuildTemplateMiniGame}});
    // Kept from before the stage opens, to prove that the stage changes the sky and that leaving
    // restores it.
    const engine::Skybox sky = engine::Environment::Current().Sky;
    engine::SceneRoot().Add<SagaMapManipulator>(GameManager::SagaMapManager(), 10);
    ASSERT_TRUE(app.RunUntil([] { return FlowTestApp::Shown("TapToContinue") != nullptr; }));
    EXPECT_NE(engine::Environment::Current().Sky, sky);
    app.TapOn("TapToContinue");
    app.Run(1);
    EXPECT_EQ(app.Logs.Count(engine::LogType::Log, "finished"), 1);
    EXPECT_EQ(engine::Environment::Current().Sky, sky);
    EXPECT_EQ(app.Logs.Problems(), "");
}

}  // namespace
}  // namespace game::minigame_template
