/*
 * Runs a minimal mini-game through TryOut and checks that it starts, gets its variant and fog, and
 * ends, all without the surrounding game. Bare supplies the camera and records the variant it is
 * given; BuildBare puts both on the root.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/testing/test_app.h"
#include "game/face/manipulator.h"

namespace game {
namespace {

/// A mini-game with nothing but a camera.
class Bare : public MiniGameManager {
public:
    explicit Bare(engine::Camera& camera) : _camera(camera) {}

    engine::Ref<engine::Camera> MiniGameCamera() const override { return _camera; }
    bool IsHeavenGame() const override { return true; }

    // Stays at -1 until the hook runs, so the test can tell a missing call from a variant that was
    // passed on.
    int Variant = -1;

protected:
    void OnJustBeforeMiniGameActivated(int variant) override { Variant = variant; }

private:
    engine::Ref<engine::Camera> _camera;
};

MiniGameManager& BuildBare(engine::Node& root)
{
    auto& miniGame = root.Add<Bare>(root.AddChild("Camera").Add<engine::Camera>());
    miniGame.Lighting.UseFog = true;
    return miniGame;
}

TEST(Manipulator, RunsAMiniGameWithItsFogAndWithoutTheGame)
{
    engine::TestApp app;
    // A value set beforehand, to show that TryOut applies the fog but leaves the shadow distance
    // alone.
    engine::Environment::Current().ShadowDistance = 12;
    int starts = 0;
    MiniGameManager& miniGame = TryOut(
        [&starts](engine::Node& root) -> MiniGameManager& {
            MiniGameManager& built = BuildBare(root);
            // Subscribed inside the builder, so that a start raised before TryOut returns would be
            // counted too.
            built.Started.Add(&built, [&starts] { ++starts; });
            return built;
        },
        2);
    app.Run(1);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(dynamic_cast<Bare&>(miniGame).Variant, 2);
    EXPECT_TRUE(miniGame.MiniGameCamera()->IsRunning());
    EXPECT_TRUE(engine::Environment::Current().UseFog);
    EXPECT_EQ(engine::Environment::Current().ShadowDistance, 12);

    // With no game around it, no key is on offer and no popup opens: the end comes within the call.
    std::vector<bool> ends;
    miniGame.Finished.Add(&miniGame,
                          [&ends](bool success, const sdk::Parameters& /*parameters*/) { ends.push_back(success); });
    miniGame.OpenRewardedPopup();
    miniGame.FinishMiniGame(false);
    miniGame.FinishMiniGame(true);
    // Only the first of the two calls to FinishMiniGame is reported, so the later success does not
    // overturn the loss.
    EXPECT_EQ(ends, std::vector<bool>{false});
    EXPECT_EQ(app.Logs.Problems(), "");
}

}  // namespace
}  // namespace game
